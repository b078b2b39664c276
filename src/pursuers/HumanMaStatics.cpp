/*
 * Expands the granny's list of statics into definitions prefixed "HumanMa.".
 */
#include "pursuers/HumanMaStatics.h"

SHARED_STATICS_DEFINE(HUMAN_MA_STATICS, HumanMaStatics, "state", "HumanMa.")
