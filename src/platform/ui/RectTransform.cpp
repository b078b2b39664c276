/*
 * Registers the five placement values as scene fields under their member names; the rectangles
 * computed by the layout are not among them.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/ComponentRegistry.h"

using eng::ui::RectTransform;
ENG_REGISTER_COMPONENT(RectTransform, eng::field("anchorMin", &RectTransform::anchorMin),
                       eng::field("anchorMax", &RectTransform::anchorMax), eng::field("pivot", &RectTransform::pivot),
                       eng::field("anchoredPosition", &RectTransform::anchoredPosition),
                       eng::field("sizeDelta", &RectTransform::sizeDelta))
