/*
 * Keeps a group's alpha within 0..1, also when it comes from a registered field, because "alpha"
 * is registered through the setter and not the member.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/ui/WidgetFields.h"

namespace eng::ui {

void CanvasGroup::setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

} // namespace eng::ui

using eng::ui::CanvasGroup;
ENG_REGISTER_COMPONENT(CanvasGroup, eng::ui::setterField("alpha", &CanvasGroup::setAlpha),
                       eng::field("interactable", &CanvasGroup::interactable),
                       eng::field("blocksRaycasts", &CanvasGroup::blocksRaycasts))
