/*
 * Gathers a snapshot of the running game into one JSON record. General facts come first, then the
 * player, the objects asked for by name, the captions and the logged requests. Things that do not
 * exist become null or an empty array, so the record has the same keys whatever the scene holds.
 * Building it is not a pure read, as it takes the pending requests out of their log.
 */
#include "platform/app/StateDump.h"

#include "platform/core/Engine.h"
#include "platform/core/FloatText.h"
#include "platform/core/StaticRegistry.h"
#include "platform/services/RequestLog.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace eng {

using nlohmann::json;

namespace {
json vec(const glm::vec3& v) { return json::array({shortestDouble(v.x), shortestDouble(v.y), shortestDouble(v.z)}); }

// Counts the visited objects that have this name and are active along with their parents; the
// comparison adds 1 or 0.
int activeCount(Engine& engine, const std::string& name) {
    int count = 0;
    engine.scene().forEach([&](GameObject& o) { count += o.name() == name && o.activeInHierarchy(); }, false);
    return count;
}

/// What a player reads on the object: its interface text, else its text in the world.
json shownText(const GameObject& o) {
    // An interface text wins even when it is empty; the world text is looked at when there is no
    // such component.
    if (auto* text = o.getComponent<ui::Text>()) return text->text;
    if (auto* text = o.getComponent<TextMesh>()) return text->text;
    return nullptr;
}
} // namespace

json makeDumpRecord(Engine& engine, const std::string& label, float runTime, const std::vector<std::string>& objects) {
    json record;
    record["label"] = label;
    record["t"] = shortestDouble(runTime);
    record["frame"] = engine.time().frameCount;
    record["scene"] = engine.scene().name();
    record["state"] = StaticRegistry::instance().dump("state");
    record["texts"] = StaticRegistry::instance().dump("texts");
    // The search covers inactive objects, so a switched-off player still has a position; null
    // means that the scene has none.
    if (GameObject* player = engine.scene().findIncludingInactive("FPSController"))
        record["player"] = vec(player->transform().position());
    else
        record["player"] = nullptr;
    json objs = json::object();
    for (const auto& name : objects) {
        json o;
        // The fields below describe the one object this search returns, while "count" covers all
        // active objects of the name. An unknown name still gets an entry, with "found" false and
        // a count of 0.
        GameObject* found = engine.scene().findIncludingInactive(name);
        o["found"] = found != nullptr;
        o["active"] = found && found->activeInHierarchy();
        // Both branches have to be of type json, which is why the null is wrapped.
        o["position"] = found ? vec(found->transform().position()) : json(nullptr);
        o["rotation"] = found ? vec(found->transform().eulerAngles()) : json(nullptr);
        o["count"] = activeCount(engine, name);
        o["text"] = found ? shownText(*found) : json(nullptr);
        const ui::Image* image = found ? found->getComponent<ui::Image>() : nullptr;
        o["fill"] = image ? json(shortestDouble(image->fillAmount)) : json(nullptr);
        // Entries are keyed by name, so a name listed twice gives one entry.
        objs[name] = o;
    }
    record["objects"] = objs;
    json captions = json::array();
    if (auto* canvas = engine.subsystem<ui::CanvasSystem>())
        for (const ui::CaptionLine& line : canvas->captions().lines()) captions.push_back(line.text);
    record["captions"] = captions;
    // `take` hands over what has gathered since the last record, so a second record made right
    // after this one would not repeat it.
    if (RequestLog* requests = engine.service<RequestLog>())
        record["requests"] = requests->take();
    else
        record["requests"] = json::array();
    return record;
}

} // namespace eng
