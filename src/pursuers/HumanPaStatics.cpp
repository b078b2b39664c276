/*
 * Expands the grandpa's list of statics into definitions prefixed "HumanPa.".
 */
#include "pursuers/HumanPaStatics.h"

SHARED_STATICS_DEFINE(HUMAN_PA_STATICS, HumanPaStatics, "state", "HumanPa.")
