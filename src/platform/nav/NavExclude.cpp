/*
 * Registers NavExclude as a component with its one scene field.
 */
#include "platform/nav/NavExclude.h"

#include "platform/core/ComponentRegistry.h"

namespace eng {

ENG_REGISTER_COMPONENT(NavExclude, field("carve", &NavExclude::carve))

} // namespace eng
