#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"

namespace eng::ui {

void CanvasGroup::setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

} // namespace eng::ui

using eng::ui::CanvasGroup;
ENG_REGISTER_COMPONENT(CanvasGroup,
                       eng::customField<CanvasGroup>("alpha", "number",
                                                     [](CanvasGroup& g, const nlohmann::json& j) -> std::string {
                                                         float a = 1.0f;
                                                         if (auto err = eng::detail::readValue(j, a); !err.empty()) return err;
                                                         g.setAlpha(a);
                                                         return {};
                                                     }),
                       eng::field("interactable", &CanvasGroup::interactable),
                       eng::field("blocksRaycasts", &CanvasGroup::blocksRaycasts))
