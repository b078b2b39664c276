#include "pursuers/chapter1granny1grannyStatics.h"

#include "state/SharedStatic.h"

int chapter1granny1grannyStatics::Action = 0;

namespace {
const bool registered = [] {
    shareStatic("state", "chapter1granny1granny.Action", chapter1granny1grannyStatics::Action);
    return true;
}();
} // namespace
