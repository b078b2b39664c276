/*
 * Expands the film grandpa's list of statics into definitions prefixed "chapter1grandpa1grandpa.".
 */
#include "pursuers/chapter1grandpa1grandpaStatics.h"

SHARED_STATICS_DEFINE(CHAPTER1GRANDPA1GRANDPA_STATICS, chapter1grandpa1grandpaStatics, "state", "chapter1grandpa1grandpa.")
