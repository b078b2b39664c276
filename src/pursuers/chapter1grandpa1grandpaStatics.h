#pragma once

/// The class statics of `chapter1grandpa1grandpa` (the grandpa of the bad-ending film), shared with other scripts. `chapter1grandpa1grandpa` derives
/// from this struct, so that `chapter1grandpa1grandpa::Action` names them; they live here so that
/// the scripts that write them need not see the whole class, and so that they reset with
/// the rest of the shared state.
struct chapter1grandpa1grandpaStatics {
    static int Action;  // step of the film
};
