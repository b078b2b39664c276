#include "platform/app/StateDump.h"

#include "platform/core/Engine.h"
#include "platform/core/FloatText.h"
#include "platform/core/StaticRegistry.h"
#include "platform/services/RequestLog.h"

namespace eng {

using nlohmann::json;

namespace {
json vec(const glm::vec3& v) { return json::array({shortestDouble(v.x), shortestDouble(v.y), shortestDouble(v.z)}); }
} // namespace

json makeDumpRecord(Engine& engine, const std::string& label, float runTime, const std::vector<std::string>& objects) {
    json record;
    record["label"] = label;
    record["t"] = shortestDouble(runTime);
    record["frame"] = engine.time().frameCount;
    record["scene"] = engine.scene().name();
    record["state"] = StaticRegistry::instance().dump("state");
    record["texts"] = StaticRegistry::instance().dump("texts");
    if (GameObject* player = engine.scene().findIncludingInactive("FPSController"))
        record["player"] = vec(player->transform().position());
    else
        record["player"] = nullptr;
    json objs = json::object();
    for (const auto& name : objects) {
        json o;
        GameObject* found = engine.scene().findIncludingInactive(name);
        o["found"] = found != nullptr;
        o["active"] = found && found->activeInHierarchy();
        o["position"] = found ? vec(found->transform().position()) : json(nullptr);
        objs[name] = o;
    }
    record["objects"] = objs;
    if (RequestLog* requests = engine.service<RequestLog>())
        record["requests"] = requests->take();
    else
        record["requests"] = json::array();
    return record;
}

} // namespace eng
