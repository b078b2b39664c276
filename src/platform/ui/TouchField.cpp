/*
 * Registers the look area as a component, with no scene fields.
 */
#include "platform/ui/TouchField.h"

#include "platform/core/ComponentRegistry.h"

using eng::ui::TouchField;
ENG_REGISTER_COMPONENT(TouchField)
