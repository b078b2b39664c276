#include "pursuers/chapter1grandpa1grandpaStatics.h"

#include "state/SharedStatic.h"

int chapter1grandpa1grandpaStatics::Action = 0;

namespace {
const bool registered = [] {
    shareStatic("state", "chapter1grandpa1grandpa.Action", chapter1grandpa1grandpaStatics::Action);
    return true;
}();
} // namespace
