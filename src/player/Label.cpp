/*
 * Overwrites the string of the text component found on an object; an interface text wins when a
 * world text is there too.
 */
#include "player/Label.h"

#include "platform/core/GameObject.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"

void Label::Set(eng::GameObject* object, const std::string& text) {
    if (!object) return;
    if (auto* widget = object->getComponent<eng::ui::Text>()) widget->text = text;
    else if (auto* mesh = object->getComponent<eng::TextMesh>()) mesh->text = text;
}
