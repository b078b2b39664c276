/*
 * Turns the header's list of statics into their definitions.
 */
#include "pursuers/chapter1granny1grannyStatics.h"

SHARED_STATICS_DEFINE(CHAPTER1GRANNY1GRANNY_STATICS, chapter1granny1grannyStatics, "state", "chapter1granny1granny.")
