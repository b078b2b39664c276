/*
 * Keeps the physics world in step with the colliders, bodies and controllers of the scene. Script
 * changes are copied into the world before the first query or step that needs them; a fixed step
 * then simulates, writes dynamic bodies back to their objects and delivers events. Each world
 * object carries the address of its record, which is how hits and events find their way back to
 * components. Handlers may remove things in the middle of a delivery, so removed records are
 * marked dead first and freed once no delivery is running.
 */
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/StaticPieces.h"

namespace eng {

namespace {

// "No length limit" in practice: farther than any scene reaches.
constexpr float kFarthest = 10000.0f;
// Merged static colliders are cut into cells of this size (metres along x and z).
constexpr float kStaticCell = 16.0f;

// The value must have come from userOf, which takes the address of the PhysicsRecord base. Records
// are held through unique_ptr, so their addresses stay the same when the vectors that own them
// grow.
PhysicsRecord& recordOf(std::uintptr_t user) { return *reinterpret_cast<PhysicsRecord*>(user); }
std::uintptr_t userOf(PhysicsRecord& record) { return reinterpret_cast<std::uintptr_t>(&record); }

Pose colliderPose(const Collider& c) {
    glm::mat4 toWorld = c.transform().localToWorld();
    // The centre goes through the whole matrix and so is scaled: at position (5,0,0) with scale 2
    // and no rotation, a centre of (1,0,0) lands at (7,0,0). The pose itself has no scale; that
    // goes into the shape.
    return Pose{glm::vec3(toWorld * glm::vec4(c.center, 1.0f)), c.transform().rotation()};
}

glm::vec3 controllerCenter(const CharacterController& c) {
    const Transform& t = c.transform();
    return t.position() + t.rotation() * (c.center * t.lossyScale());
}

MotorSettings motorSettings(const CharacterController& c) {
    // A mirrored object has a negative scale, but sizes must stay positive.
    glm::vec3 s = glm::abs(c.transform().lossyScale());
    MotorSettings m;
    m.radius = std::max(0.01f, c.radius * std::max(s.x, s.z));
    // A capsule can't be lower than its two caps. With radius 0.5, height 2 and scale (2,1,3) the
    // radius becomes 1.5, so the height is raised from 2 to 3.
    m.height = std::max(c.height * s.y, 2.0f * m.radius);
    m.stepOffset = std::max(0.0f, c.stepOffset * s.y);
    m.slopeLimit = c.slopeLimit;
    return m;
}

bool sameSettings(const MotorSettings& a, const MotorSettings& b) {
    return a.radius == b.radius && a.height == b.height && a.stepOffset == b.stepOffset && a.slopeLimit == b.slopeLimit;
}

// An object counts as within its own branch; a null object is in none.
bool withinBranch(const GameObject* object, const GameObject* root) {
    for (const GameObject* o = object; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// The nearest object, itself or above, whose running Rigidbody moves its colliders.
GameObject* bodyObjectOf(GameObject& object) {
    for (GameObject* o = &object; o; o = o->parent())
        if (const Rigidbody* rb = o->getComponent<Rigidbody>(); rb && PhysicsSystem::isRegistered(*rb)) return o;
    return nullptr;
}

// Marked static itself or by a parent: scripts never move it.
bool markedStatic(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o->isStatic()) return true;
    return false;
}

Pose compose(const Pose& a, const Pose& b) { return Pose{a.position + a.rotation * b.position, a.rotation * b.rotation}; }

// Composed with the original it gives the identity, so compose(inverse(a), b) is b seen from a.
// With no rotation, a at x 3 and b at x 5 give x 2.
Pose inverse(const Pose& p) {
    glm::quat r = glm::inverse(p.rotation);
    return Pose{-(r * p.position), r};
}

Pose objectPose(const GameObject& o) { return Pose{o.transform().position(), o.transform().rotation()}; }

BodyParams paramsOf(const Rigidbody& rb) {
    BodyParams p;
    p.mass = rb.mass;
    p.useGravity = rb.useGravity;
    // Drag is a rate per second; Bullet wants the fraction of speed lost per second.
    p.linearDamping = 1.0f - std::exp(-std::max(rb.drag, 0.0f));
    // Drag 0 gives 0 and drag 1 gives about 0.63. A negative drag counts as 0, so the fraction
    // stays between 0 and 1.
    p.angularDamping = 1.0f - std::exp(-std::max(rb.angularDrag, 0.0f));
    return p;
}

bool sameParams(const BodyParams& a, const BodyParams& b) {
    return a.mass == b.mass && a.useGravity == b.useGravity && a.linearDamping == b.linearDamping &&
           a.angularDamping == b.angularDamping;
}

template <class Records>
void eraseDead(Records& records) {
    // Destroys the records, so every pointer to a dead one must be gone by now. The rest keep
    // their order.
    records.erase(std::remove_if(records.begin(), records.end(), [](const auto& r) { return r->dead; }), records.end());
}

} // namespace

PhysicsSystem::PhysicsSystem(Engine& engine) : engine_(engine), world_(std::make_unique<PhysicsWorld>()) {}

PhysicsSystem::~PhysicsSystem() = default;

// --- queries ------------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsSystem::toHit(const std::optional<WorldHit>& hit) const {
    if (!hit) return std::nullopt;
    PhysicsRecord& r = recordOf(hit->user);
    if (r.merged) {
        const auto& parts = static_cast<StaticBodyRecord&>(r).parts;
        // Part numbers follow the order of the parts list, because rebuildStatic hands over the
        // shapes in that order. A hit without a usable part number falls through to the first
        // part's object and collider.
        if (hit->part >= 0 && static_cast<std::size_t>(hit->part) < parts.size()) {
            Collider* c = parts[static_cast<std::size_t>(hit->part)];
            return RaycastHit{&c->gameObject(), c, hit->point, hit->normal, hit->distance};
        }
    }
    return RaycastHit{r.object, r.collider, hit->point, hit->normal, hit->distance};
}

std::optional<RaycastHit> PhysicsSystem::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance) {
    // Must come before the stored answer is looked up, since syncing can change the world and with
    // it the revision compared below.
    syncIfStale();
    const float reach = std::min(maxDistance, kFarthest);
    // Several scripts cast the same ray in a frame (the dot at the screen centre and the icons
    // that follow it): unless the world changed since, the answer is the one given.
    LastRay& last = lastRay_;
    if (last.revision == world_->revision() && last.origin == origin && last.direction == direction &&
        last.reach == reach)
        return last.hit;
    // The clipped reach is what is stored, so rays asked for with lengths 10000 and 20000 share
    // one answer. A miss is stored as well.
    last = LastRay{world_->revision(), origin, direction, reach, toHit(world_->raycast(origin, direction, reach))};
    return last.hit;
}

std::optional<RaycastHit> PhysicsSystem::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                    float maxDistance) {
    syncIfStale();
    return toHit(world_->sphereCast(origin, radius, direction, std::min(maxDistance, kFarthest)));
}

glm::vec3 PhysicsSystem::gravity() const { return world_->gravity(); }
void PhysicsSystem::setGravity(const glm::vec3& gravity) { world_->setGravity(gravity); }
void PhysicsSystem::debugLines(std::vector<DebugLine>& out) { world_->debugLines(out); }
std::size_t PhysicsSystem::objectCount() const { return world_->objectCount(); }

// --- colliders and bodies -------------------------------------------------------------------------

void PhysicsSystem::addCollider(Collider& collider) {
    if (collider.record_) return;
    auto record = std::make_unique<ColliderRecord>();
    ColliderRecord& r = *record;
    r.object = &collider.gameObject();
    r.collider = &collider;
    r.scale = collider.transform().lossyScale();
    r.shape = collider.worldShape(r.scale);
    r.markedStatic = markedStatic(*r.object);
    r.box = dynamic_cast<const BoxCollider*>(&collider);
    if (r.box) r.boxSize = r.box->size;
    // A solid starts as static even below a body; refreshBody at the end makes it kinematic or
    // dynamic if the body picks it.
    r.kind = collider.isTrigger ? BodyKind::Trigger : BodyKind::Static;
    GameObject* bodyObject = bodyObjectOf(*r.object);
    // All colliders below a running body get that body's id as owner, which keeps them from
    // colliding with each other. Without a body the colliders of one object share the object's id.
    r.owner = (bodyObject ? bodyObject : r.object)->id();
    // The record's address is handed out before the record joins the list; moving the unique_ptr
    // there doesn't move the record.
    r.handle = world_->add(r.shape, r.kind, colliderPose(collider), userOf(r), r.owner);
    r.placed.capture(*r.object);
    collider.record_ = &r;
    colliders_.push_back(std::move(record));
    if (bodyObject) refreshBody(*bodyObject);
}

void PhysicsSystem::removeCollider(Collider& collider) {
    // A merged collider gave up its own record when it was merged, so after this the function ends
    // at the null check below.
    if (collider.staticBody_) unmerge(collider);
    ColliderRecord* r = collider.record_;
    if (!r) return;
    // Cleared before refreshBody runs, which gathers colliders by this pointer and would otherwise
    // pick the removed one again.
    collider.record_ = nullptr;
    std::vector<std::uintptr_t> partners = retire(*r);
    if (r->body && r->body->driven == r) r->body->driven = nullptr;
    // If the body was moved by this collider, it now gets to choose another one. Colliders that
    // didn't drive a body leave the choice as it was.
    if (GameObject* bodyObject = r->body ? bodyObjectOf(*r->object) : nullptr) refreshBody(*bodyObject);
    // The record is dead but still allocated here, and its object is needed to tell both sides of
    // the exit. Freeing comes after, or later still when this call was itself made from a handler.
    deliverExits(*r, partners);
    freeDeadRecords();
}

Rigidbody* PhysicsSystem::bodyOf(const Collider& collider) const {
    return collider.record_ && collider.record_->body ? collider.record_->body->component : nullptr;
}

void PhysicsSystem::addBody(Rigidbody& body) {
    if (body.record_) return;
    auto record = std::make_unique<BodyRecord>();
    record->component = &body;
    record->params = paramsOf(body);
    record->kinematic = body.isKinematic;
    // Set before refreshBody, which finds the body through this pointer and takes a Rigidbody
    // without it as not running.
    body.record_ = record.get();
    bodies_.push_back(std::move(record));
    refreshBody(body.gameObject());
}

void PhysicsSystem::removeBody(Rigidbody& body) {
    BodyRecord* r = body.record_;
    if (!r) return;
    // With the pointer cleared, refreshBody sees no body here: it unlinks the colliders, gives
    // them back their own objects as owners and makes the solid ones static.
    body.record_ = nullptr;
    r->dead = true;
    r->driven = nullptr;
    refreshBody(body.gameObject());
    freeDeadRecords();
}

glm::vec3 PhysicsSystem::bodyVelocity(const Rigidbody& body) const {
    const BodyRecord* r = body.record_;
    // A body without a driven collider has nothing in the world to ask, so it reads as standing
    // still.
    return r && r->driven ? world_->linearVelocity(r->driven->handle) : glm::vec3(0.0f);
}

void PhysicsSystem::setBodyVelocity(Rigidbody& body, const glm::vec3& velocity) {
    if (BodyRecord* r = body.record_; r && r->driven) world_->setLinearVelocity(r->driven->handle, velocity);
}

glm::vec3 PhysicsSystem::bodyAngularVelocity(const Rigidbody& body) const {
    const BodyRecord* r = body.record_;
    return r && r->driven ? world_->angularVelocity(r->driven->handle) : glm::vec3(0.0f);
}

void PhysicsSystem::pushBody(Rigidbody& body, const glm::vec3& amount, bool impulse, const glm::vec3* worldPoint) {
    BodyRecord* r = body.record_;
    if (!r || !r->driven) return;
    syncBodies();  // a body switched to dynamic this frame takes the push
    PhysicsWorld::Handle h = r->driven->handle;
    if (!impulse)
        world_->addForce(h, amount);
    else if (worldPoint)
        world_->addImpulse(h, amount, *worldPoint);
    else
        world_->addImpulse(h, amount);
}

bool PhysicsSystem::isRegistered(const Rigidbody& body) { return body.record_ != nullptr; }

// Works out afresh which colliders belong to the body on this object and which one the world
// simulates for it. It must run after a change that can alter the choice: a body or collider added
// or removed, or a trigger flag flipped.
void PhysicsSystem::refreshBody(GameObject& object) {
    const Rigidbody* rb = object.getComponent<Rigidbody>();
    BodyRecord* body = rb ? rb->record_ : nullptr;
    // The colliders it moves: its own and those below it, down to another body's.
    std::vector<ColliderRecord*> moved;
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        // Another running body further down has its own colliders, so the walk doesn't enter its
        // branch. The starting object itself is let through.
        if (&o != &object && o.getComponent<Rigidbody>() && isRegistered(*o.getComponent<Rigidbody>())) return;
        for (Collider* c : o.getComponents<Collider>())
            if (c->record_) moved.push_back(c->record_);
        for (const auto& child : o.children()) visit(*child);
    };
    visit(object);
    // The first solid collider that isn't a mesh drives the body. The walk lists an object's own
    // colliders before those of its children, so the body's own object has precedence.
    ColliderRecord* chosen = nullptr;
    if (body)
        for (ColliderRecord* r : moved)
            if (!r->collider->isTrigger && !dynamic_cast<MeshCollider*>(r->collider)) {
                chosen = r;
                break;
            }
    if (body) body->driven = chosen;
    for (ColliderRecord* r : moved) {
        // With a body, all gathered colliders share its object's id and so ignore each other;
        // without one, each falls back to its own object's id.
        std::uint64_t owner = body ? object.id() : r->object->id();
        if (owner != r->owner) {
            r->owner = owner;
            world_->setOwner(r->handle, owner);
        }
        // The colliders not chosen stay static or trigger and follow their objects through
        // syncColliders.
        r->body = r == chosen ? body : nullptr;
        r->settled = false;  // placed afresh at the next step, body or not
        // Remembers the collider's place relative to the object while both are still where the
        // scene put them; writeBackBodies undoes this offset to get the object's pose from the
        // simulated one.
        if (r == chosen) r->fromBody = compose(inverse(objectPose(object)), colliderPose(*r->collider));
        applyKind(*r);
    }
}

void PhysicsSystem::applyKind(ColliderRecord& r) {
    // The trigger flag wins over a body, and a solid without a body is static. Kinematic or
    // dynamic is decided by the body record, which syncBodies must therefore have updated first.
    BodyKind kind = r.collider->isTrigger ? BodyKind::Trigger
                    : !r.body             ? BodyKind::Static
                    : r.body->kinematic   ? BodyKind::Kinematic
                                          : BodyKind::Dynamic;
    BodyParams params = r.body ? r.body->params : BodyParams{};
    // An unchanged kind needs no switch in the world; new mass, gravity or damping still has to
    // reach a dynamic body.
    if (kind == r.kind) {
        if (kind == BodyKind::Dynamic) world_->setBodyParams(r.handle, params);
        return;
    }
    r.kind = kind;
    world_->setKind(r.handle, kind, params);
}

// --- controllers ----------------------------------------------------------------------------------

void PhysicsSystem::addController(CharacterController& controller) {
    if (controller.record_) return;
    auto record = std::make_unique<ControllerRecord>();
    ControllerRecord& r = *record;
    r.object = &controller.gameObject();
    r.controller = &controller;
    MotorSettings settings = motorSettings(controller);
    glm::vec3 center = controllerCenter(controller);
    r.handle = world_->add(ShapeDesc::capsule(settings.radius, settings.height), BodyKind::Character, Pose{center},
                           userOf(r), r.object->id());
    // The motor needs the handle, so the capsule is added first. It also gets the record's user
    // value, by which its sweeps leave out the capsule itself.
    r.motor = std::make_unique<CharacterMotor>(*world_, r.handle, userOf(r), settings, center);
    r.placed.capture(*r.object);
    controller.record_ = &r;
    controllers_.push_back(std::move(record));
}

void PhysicsSystem::removeController(CharacterController& controller) {
    ControllerRecord* r = controller.record_;
    if (!r) return;
    controller.record_ = nullptr;
    std::vector<std::uintptr_t> partners = retire(*r);
    deliverExits(*r, partners);
    freeDeadRecords();
}

void PhysicsSystem::placeController(ControllerRecord& r) {
    MotorSettings settings = motorSettings(*r.controller);
    if (!sameSettings(settings, r.motor->settings())) r.motor->setSettings(settings);
    // Differs when something other than the controller's own move placed the object, as
    // moveController captures the placement after each move. The capsule is then put there without
    // a sweep.
    if (r.placed.changed(*r.object)) {
        r.motor->setCenter(controllerCenter(*r.controller));
        r.placed.capture(*r.object);
    }
}

CollisionFlags PhysicsSystem::moveController(CharacterController& controller, const glm::vec3& displacement) {
    ControllerRecord* r = controller.record_;
    if (!r) return {};
    syncIfStale();
    // The sync above may have been done earlier in this step; this picks up a position or size
    // that a script has set since then.
    placeController(*r);
    GameObject* self = r->object;
    // Besides its own capsule, the motor ignores whatever hangs on this object or below it, so a
    // character isn't stopped by colliders it carries.
    MotorMove moved = r->motor->move(displacement, [self](std::uintptr_t user) {
        PhysicsRecord& other = recordOf(user);
        return !withinBranch(other.object, self);
    });

    Transform& t = controller.transform();
    // Reverses controllerCenter: with the capsule's centre at height 1, a centre offset of 1 along
    // y, scale 1 and no rotation, the object is set to height 0.
    t.setPosition(r->motor->center() - t.rotation() * (controller.center * t.lossyScale()));
    // Without this the next placeController would take the move just made for a script's and reset
    // the capsule.
    r->placed.capture(*self);
    controller.flags_ = {moved.below, moved.sides, moved.above};
    float dt = engine_.time().deltaTime;
    // Uses the distance really covered, not the one asked for: 0.1 in a step of 0.02 is 5 per
    // second. A zero time step would divide by zero, so it gives no velocity.
    controller.velocity_ = dt > 0.0f ? moved.displacement / dt : glm::vec3(0.0f);

    std::vector<IControllerHitListener*> listeners;
    for (const auto& c : self->components())
        if (auto* l = dynamic_cast<IControllerHitListener*>(c.get())) listeners.push_back(l);
    // While this count is above zero, freeDeadRecords does nothing, so the records named by the
    // remaining hits, and this controller's own, stay allocated even if a handler removes them.
    ++delivering_;
    for (const MotorHit& h : moved.hits) {
        PhysicsRecord& other = recordOf(h.user);
        // An earlier handler may have removed the thing hit, or switched this controller off.
        // Switched off and on again it has a new record, so the comparison ends the old move's
        // reports in that case too.
        if (other.dead || controller.record_ != r) continue;
        // Several hits on the same record keep the first point and normal; emplace leaves an
        // existing entry alone.
        r->touching.emplace(&other, Touch{h.point, h.normal});
        ControllerColliderHit hit;
        hit.controller = &controller;
        hit.gameObject = other.object;
        hit.collider = other.collider;
        hit.rigidbody = other.collider ? bodyOf(*other.collider) : nullptr;
        hit.point = h.point;
        hit.normal = h.normal;
        hit.moveDirection = h.moveDirection;
        hit.moveLength = h.moveLength;
        for (IControllerHitListener* l : listeners)
            if (auto* c = dynamic_cast<Component*>(l); c && c->isActiveAndEnabled()) l->onControllerColliderHit(hit);
    }
    --delivering_;
    freeDeadRecords();
    // Read from the controller rather than from the move: if a handler switched it off, the flags
    // have been cleared.
    return controller.flags_;
}

// --- the step -------------------------------------------------------------------------------------

void PhysicsSystem::input(Engine&) { syncedThisStep_ = false; }

// The work is done at most once until input or fixedStep clears the flag, so many queries in a row
// cost one sync. Bodies go first, because syncColliders decides by the kind that syncBodies may
// have changed.
void PhysicsSystem::syncIfStale() {
    if (syncedThisStep_) return;
    syncBodies();
    syncColliders();
    for (auto& c : controllers_)
        if (!c->dead) placeController(*c);
    syncedThisStep_ = true;
}

void PhysicsSystem::syncBodies() {
    for (auto& b : bodies_) {
        if (b->dead) continue;
        // A kinematic body may do without a collider; another one without is reported once, not at
        // every step.
        if (!b->driven && !b->component->isKinematic && !b->warned) {
            b->warned = true;
            Log::warning("Rigidbody on '" + b->component->gameObject().path() +
                         "' has no solid box, sphere or capsule collider to move; it stays where it is");
        }
        BodyParams params = paramsOf(*b->component);
        bool kinematic = b->component->isKinematic;
        if (kinematic == b->kinematic && sameParams(params, b->params)) continue;
        b->kinematic = kinematic;
        // Kept even when nothing is driven, so that a collider chosen later starts with the
        // current values.
        b->params = params;
        if (b->driven) applyKind(*b->driven);
    }
}

void PhysicsSystem::syncColliders() {
    // The records, their objects and their snapshots lie all over the heap and the check is
    // bound by memory: ask for what the next records will read while this one is checked.
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        // The record four ahead is requested now and read two rounds later: at index 8 record 12
        // is asked for, and at index 10 its collider and object pointers are followed to request
        // what they point at.
        if (i + kAhead < colliders_.size()) __builtin_prefetch(colliders_[i + kAhead].get());
        if (i + kAhead / 2 < colliders_.size()) {
            const ColliderRecord& next = *colliders_[i + kAhead / 2];
            __builtin_prefetch(next.collider);
            next.placed.prefetch(*next.object);
        }
        auto& r = colliders_[i];
        if (r->dead) continue;
        Collider& c = *r->collider;
        // The flag was flipped at run time. Below a body this can change which collider drives it,
        // so the choice is made anew; otherwise a change of kind is enough. The test stands before
        // the settled check, so it works for static objects as well.
        if (c.isTrigger != (r->kind == BodyKind::Trigger)) {
            if (GameObject* bodyObject = bodyObjectOf(*r->object))
                refreshBody(*bodyObject);
            else
                applyKind(*r);
        }
        // Colliders of static objects never move: placed once after the load, they are left alone.
        if (r->settled) continue;
        // True when the object isn't where it was last captured. Moves made by the simulation or a
        // controller were captured as they were written, so they don't count here.
        bool moved = r->placed.changed(*r->object);
        // Unmoved, its chain of parents keeps the scale it had.
        if (moved) r->scale = c.transform().lossyScale();
        // A box that kept its size and its scale kept its shape: most colliders, every step.
        const bool sameBox = !moved && r->box && r->box->size == r->boxSize;
        // The shape is worked out again after a move, and at each sync for colliders that aren't
        // dynamic, since a script may change sizes without moving the object. An unmoved dynamic
        // collider keeps the shape it has.
        if ((moved || r->kind != BodyKind::Dynamic) && !sameBox) {
            ShapeDesc shape = c.worldShape(r->scale);
            if (r->box) r->boxSize = r->box->size;
            if (!(shape == r->shape)) {
                r->shape = shape;
                world_->setShape(r->handle, shape);
                // A new shape is followed by a new pose as well, even though the object itself
                // stood still.
                moved = true;
            }
        }
        if (moved) {
            // A dynamic body moved by a script is put where the script put it.
            world_->setPose(r->handle, colliderPose(c));
            r->placed.capture(*r->object);
        }
        // Settles after its first full pass here; refreshBody clears the mark when a body comes or
        // goes.
        r->settled = r->markedStatic && !r->body;
    }
}

void PhysicsSystem::writeBackBodies() {
    for (auto& r : colliders_) {
        if (r->dead || r->kind != BodyKind::Dynamic) continue;
        // The world holds the collider's pose, which is the object's pose followed by the stored
        // offset, so the offset is taken off again. Unrotated, a collider sitting 1 above its
        // object and found at height 5 puts the object at 4.
        Pose pose = compose(world_->pose(r->handle), inverse(r->fromBody));
        Transform& t = r->body->component->transform();
        t.setRotation(pose.rotation);
        t.setPosition(pose.position);
        // Marks the new placement as known; otherwise the next sync would take it for a script's
        // move and set the body's pose again.
        r->placed.capture(*r->object);
    }
}

// The order matters: script changes go in before the simulation, and objects are moved before
// handlers look at them. The flag is cleared last, so what handlers move is copied into the world
// at the next query or step.
void PhysicsSystem::fixedStep(float dt) {
    syncIfStale();
    world_->step(dt);
    writeBackBodies();
    deliverStepEvents();
    syncedThisStep_ = false;
}

void PhysicsSystem::deliverStepEvents() {
    // Copies: a handler may switch colliders off, which changes the world's lists.
    StepEvents events = world_->events();
    // Gathered in full before a handler runs, since a handler may move a controller and so add to
    // the map being walked.
    std::vector<std::pair<PhysicsRecord*, PhysicsRecord*>> newTouches;
    std::vector<Touch> touchPlaces;
    for (auto& c : controllers_) {
        if (c->dead) continue;
        for (auto& [other, touch] : c->touching) {
            // A thing touched in the previous step as well isn't new: a controller that walks on
            // the same floor for ten steps reports the contact at the first of them.
            if (!c->touchedBefore.count(other)) {
                newTouches.emplace_back(c.get(), other);
                touchPlaces.push_back(touch);
            }
        }
        // This step's touches become the ones to compare with next time, and the map is emptied
        // for the moves to come.
        std::swap(c->touchedBefore, c->touching);
        c->touching.clear();
    }

    ++delivering_;
    auto alive = [](PhysicsRecord& a, PhysicsRecord& b) { return !a.dead && !b.dead; };
    for (const PairEvent& e : events.triggerEnters) {
        PhysicsRecord &a = recordOf(e.a), &b = recordOf(e.b);
        // Both sides are checked again before the second call, because the first handler may have
        // removed either of them.
        if (alive(a, b)) engine_.sendTriggerEnter(*a.object, *b.object);
        if (alive(a, b)) engine_.sendTriggerEnter(*b.object, *a.object);
    }
    for (const PairEvent& e : events.triggerExits) {
        PhysicsRecord &a = recordOf(e.a), &b = recordOf(e.b);
        if (alive(a, b)) engine_.sendTriggerExit(*a.object, *b.object);
        if (alive(a, b)) engine_.sendTriggerExit(*b.object, *a.object);
    }
    for (const PairEvent& e : events.contacts) deliverContact(recordOf(e.a), recordOf(e.b), e.point, e.normalOnB);
    for (std::size_t i = 0; i < newTouches.size(); ++i)
        deliverContact(*newTouches[i].first, *newTouches[i].second, touchPlaces[i].point, touchPlaces[i].normal);
    --delivering_;
    freeDeadRecords();
}

void PhysicsSystem::deliverContact(PhysicsRecord& a, PhysicsRecord& b, const glm::vec3& point,
                                   const glm::vec3& normalOnB) {
    if (a.dead || b.dead) return;
    engine_.sendContact(*a.object, Contact{b.object, point, normalOnB});
    // The first handler may have removed one of the two, and then the other side isn't told.
    if (a.dead || b.dead) return;
    // Each side gets the normal that points towards itself, so it is turned round for the second.
    engine_.sendContact(*b.object, Contact{a.object, point, -normalOnB});
}

void PhysicsSystem::deliverExits(PhysicsRecord& removed, const std::vector<std::uintptr_t>& partners) {
    // While a scene is being unloaded its objects go without telling each other.
    if (unloading_) return;
    ++delivering_;
    for (std::uintptr_t user : partners) {
        PhysicsRecord& other = recordOf(user);
        if (other.dead) continue;
        engine_.sendTriggerExit(*other.object, *removed.object);
        if (!other.dead) engine_.sendTriggerExit(*removed.object, *other.object);
    }
    --delivering_;
}

// Takes the record out of the world but leaves it allocated, and returns the user values of the
// trigger partners it had, for deliverExits.
std::vector<std::uintptr_t> PhysicsSystem::retire(PhysicsRecord& record) {
    record.dead = true;
    for (auto& c : controllers_) {
        // The maps are keyed by address. An entry left behind would dangle once the record is
        // freed, and a later record at the same address would pass for one already touched.
        c->touching.erase(&record);
        c->touchedBefore.erase(&record);
    }
    return world_->remove(record.handle);
}

void PhysicsSystem::freeDeadRecords() {
    // Within a delivery a caller further up may still hold references to dead records; the
    // outermost one frees them when it is done. During an unload they pile up and go in one pass
    // in sceneLoaded.
    if (delivering_ > 0 || unloading_) return;
    eraseDead(colliders_);
    eraseDead(bodies_);
    eraseDead(controllers_);
    eraseDead(statics_);
}

// --- merged static colliders ------------------------------------------------------------------------

void PhysicsSystem::mergeStatics(Scene& scene) {
    // By cell, in the order of the tree, so that a load gives the same bodies each time.
    std::map<std::tuple<int, int, int>, std::vector<Collider*>> cells;
    for (GameObject* piece : StaticPieces::collect(scene))
        for (BoxCollider* c : piece->getComponents<BoxCollider>()) {
            ColliderRecord* r = c->record_;
            // Takes plain static boxes: triggers and colliders that drive a body keep records of
            // their own.
            if (!r || r->body || r->kind != BodyKind::Static) continue;
            glm::ivec3 cell = StaticPieces::cellOf(colliderPose(*c).position, kStaticCell);
            cells[{cell.x, cell.y, cell.z}].push_back(c);
        }
    for (auto& [cell, parts] : cells) {
        auto record = std::make_unique<StaticBodyRecord>();
        StaticBodyRecord& s = *record;
        s.merged = true;
        s.parts = std::move(parts);
        for (Collider* c : s.parts) {
            // Static solids are in no trigger pair and nothing has touched them yet: no events.
            retire(*c->record_);
            c->record_ = nullptr;
            // From here on the collider is known by its compound, and removeCollider goes through
            // unmerge to take it out.
            c->staticBody_ = &s;
        }
        // Done after the loop, when the parts' separate world objects are gone, so no solid is in
        // the world twice.
        rebuildStatic(s);
        statics_.push_back(std::move(record));
    }
    freeDeadRecords();
}

void PhysicsSystem::rebuildStatic(StaticBodyRecord& s) {
    // A handle of zero means there is no compound yet. Otherwise the old one is removed, and since
    // retire marks the record dead, the mark is taken back so that the record can be used again.
    if (s.handle) {
        retire(s);
        s.dead = false;
        s.handle = 0;
    }
    if (s.parts.empty()) {
        // With no parts left the record has no purpose and goes with the next freeing.
        s.dead = true;
        return;
    }
    std::vector<StaticPart> shapes;
    shapes.reserve(s.parts.size());
    // The order must stay that of the parts list, as toHit uses a hit's part number as an index
    // into it.
    for (Collider* c : s.parts) shapes.push_back({c->worldShape(c->transform().lossyScale()), colliderPose(*c)});
    // Taken anew each time, as the first part may be the one just removed: when A leaves A, B, C,
    // the compound answers as B and part 1 is now C.
    s.object = &s.parts.front()->gameObject();
    s.collider = s.parts.front();
    s.handle = world_->addStaticCompound(shapes, userOf(s), s.object->id());
}

void PhysicsSystem::unmerge(Collider& collider) {
    StaticBodyRecord& s = *collider.staticBody_;
    collider.staticBody_ = nullptr;
    s.parts.erase(std::remove(s.parts.begin(), s.parts.end(), &collider), s.parts.end());
    // Each removal rebuilds the whole compound of its cell, which would be wasted work during an
    // unload.
    if (!unloading_) rebuildStatic(s);
}

void PhysicsSystem::dropStatics() {
    for (auto& s : statics_) {
        // Unlinked from the compound and without a record of their own, these colliders have
        // nothing left to undo when they are removed later.
        for (Collider* c : s->parts) c->staticBody_ = nullptr;
        s->parts.clear();
        if (s->handle && !s->dead) retire(*s);
    }
}

void PhysicsSystem::sceneUnloading(Scene&) {
    // Set first, so that the removals that follow send no exits and free no records.
    unloading_ = true;
    dropStatics();
}

void PhysicsSystem::sceneLoaded(Scene& scene) {
    // Must be cleared before the next call, which returns at once while an unload is on.
    unloading_ = false;
    freeDeadRecords();
    world_->releaseUnusedMeshes();
    // Comes once the scene's colliders are registered, as boxes without a record are passed over.
    if (engine_.config().mergeStatic) mergeStatics(scene);
    std::size_t merged = 0;
    for (const auto& s : statics_) merged += s->parts.size();
    if (merged > 0)
        Log::info("scene '" + scene.name() + "': " + std::to_string(merged) + " static colliders merged into " +
                  std::to_string(statics_.size()) + " bodies; " + std::to_string(objectCount()) +
                  " collision objects");
}

// Must run before the scene's components are enabled: a collider or controller that finds no
// subsystem in onEnable isn't registered.
PhysicsSystem& installPhysics(Engine& engine) {
    return engine.addSubsystem(std::make_unique<PhysicsSystem>(engine));
}

} // namespace eng
