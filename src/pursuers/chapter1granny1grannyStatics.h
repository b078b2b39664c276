#pragma once

#include "state/SharedStatic.h"

#define CHAPTER1GRANNY1GRANNY_STATICS(X, Owner) \
    X(Owner, int, Action, 0) /* step of the film */

/// The class statics of `chapter1granny1granny` (the granny of the bad-ending film), shared with other scripts. `chapter1granny1granny` derives
/// from this struct, so that `chapter1granny1granny::Action` names them; they live here so that
/// the scripts that write them need not see the whole class, and so that they reset with
/// the rest of the shared state.
struct chapter1granny1grannyStatics {
    SHARED_STATICS_DECLARE(CHAPTER1GRANNY1GRANNY_STATICS)
};
