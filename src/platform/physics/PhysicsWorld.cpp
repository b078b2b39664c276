/*
 * Keeps a Bullet dynamics world behind integer handles: an `Entry` in a slot table owns each
 * object's body and shape, and the body's user pointer leads back to it. Both ways of adding go
 * through `newEntry` and `adopt`; `configure` then sets mass and flags by kind, and `insert` files
 * the body under its collision group. `step` simulates once, then compares the touching pairs with
 * those of the step before to find what began and what ended. Queries put a temporary ray or shape
 * through the same world. Steps and changes to objects' presence, kind, shape, owner or pose raise
 * `revision_`; velocities, forces, body parameters and gravity do not.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btIDebugDraw.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/RayQuery.h"
#include "platform/physics/ShapeBuilder.h"
#include "platform/physics/SweepQuery.h"
#include "platform/physics/WorldEntry.h"

namespace eng {

using namespace physics;

namespace {

// Solids closer than this count as touching; Bullet keeps contact points a little beyond.
constexpr float kTouchDistance = 0.01f;

// The bit an object is filed under. Two objects meet only when each one's group is in the other's
// mask, so a change here or in `maskOf` has to be made on both sides of a pair.
int groupOf(BodyKind kind) {
    switch (kind) {
    case BodyKind::Static: return kStatic;
    case BodyKind::Trigger: return kTrigger;
    case BodyKind::Dynamic: return kDynamic;
    case BodyKind::Kinematic: return kKinematic;
    case BodyKind::Character: return kCharacter;
    }
    return kStatic;
}

// Static objects meet only what moves; characters find solids by their own sweeps.
int maskOf(BodyKind kind) {
    switch (kind) {
    case BodyKind::Static: return kDynamic | kKinematic;
    // Triggers list neither static objects nor other triggers, so a volume resting in a wall or
    // overlapping another volume produces no pair and no event.
    case BodyKind::Trigger: return kDynamic | kKinematic | kCharacter;
    case BodyKind::Dynamic: return kSolid | kTrigger;
    case BodyKind::Kinematic: return kStatic | kDynamic | kCharacter | kTrigger;
    case BodyKind::Character: return kDynamic | kKinematic | kTrigger;
    }
    return 0;
}

// One key per pair, whichever way round Bullet names it: handles 7 and 3 give 3 in the high 32
// bits and 7 in the low ones, as do 3 and 7. `remove` and `step` unpack this same layout.
std::uint64_t pairKey(PhysicsWorld::Handle a, PhysicsWorld::Handle b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

btTransform toTransform(const Pose& pose) {
    const glm::quat& q = pose.rotation;
    float n = q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z;
    // A rotation of almost no length cannot be normalized and becomes the identity. The limit is
    // on the squared length, so it corresponds to a length of 1e-6; a NaN fails the comparison too
    // and ends up the same way.
    btQuaternion rotation = n > 1e-12f ? bt::quat(q).normalized() : btQuaternion::getIdentity();
    return btTransform(rotation, bt::vec(pose.position));
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// New pairs only: same-owner objects never meet.
struct OwnerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Bullet asks an installed filter callback instead of doing its own group and mask test,
        // so both halves of that test have to be made here before the owners are compared.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
        if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
        return entryOf(static_cast<btCollisionObject*>(p0->m_clientObject)).owner !=
               entryOf(static_cast<btCollisionObject*>(p1->m_clientObject)).owner;
    }
};

WorldHit hitOf(const btCollisionObject* o, const glm::vec3& point, const glm::vec3& normal, float distance, int part) {
    const Entry& e = entryOf(o);
    return WorldHit{e.handle, e.user, point, normal, distance, part};
}

// Bullet reserves room for 4096 contact manifolds and collision algorithms up front (some 4 MB);
// a chapter's touching pairs are a few dozen, and past the pools Bullet allocates as it goes.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

} // namespace

// Member order matters: the world holds pointers to the dispatcher, broadphase, solver and
// configuration, so these are declared before it and destroyed after it.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration{smallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    OwnerFilter ownerFilter;
    ShapeBuilder shapes;
    std::vector<std::unique_ptr<Entry>> slots;
    // Holds handles, not indexes: handle h lives in `slots[h - 1]`, which leaves 0 free to mean no
    // object.
    std::vector<Handle> freeSlots;
    // Counted apart because `slots` never shrinks; removed objects leave null holes in it.
    std::size_t live = 0;
    // The first two sets hold the pairs found touching by the last step; the other two are filled
    // during a step and then swapped in.
    std::unordered_set<std::uint64_t> triggerPairs, contactPairs, nextTriggers, nextContacts;

    Impl() {
        world.getPairCache()->setOverlapFilterCallback(&ownerFilter);
        // Sleeping static objects get their bounds refreshed when they are moved, not every step.
        world.setForceUpdateAllAabbs(false);
    }

    ~Impl() {
        // Bodies leave the world while they still exist, because the world keeps raw pointers to
        // them. Null slots belong to removed objects.
        for (auto& e : slots)
            if (e) world.removeRigidBody(e->body.get());
    }

    /// A new entry in a free slot, with its handle and its owner's ids.
    std::unique_ptr<Entry> newEntry(std::uintptr_t user, std::uint64_t owner);
    /// Makes the entry's body from its shape at a start pose and puts the entry in the world.
    PhysicsWorld::Handle adopt(std::unique_ptr<Entry> entry, const btTransform& start);

    // The handle must be live. The assert vanishes in builds with NDEBUG, so a caller that is
    // unsure has to ask `contains` first.
    Entry& at(Handle h) const {
        assert(h > 0 && h <= slots.size() && slots[h - 1]);
        return *slots[h - 1];
    }

    // Fits the body to `e.kind` and `e.params`. It does not refile the body, so when the kind
    // changes the caller must take it out of the world first and `insert` it afterwards.
    void configure(Entry& e) {
        btRigidBody& b = *e.body;
        // The three motion bits are cleared first so that nothing of an earlier kind survives; a
        // former trigger made dynamic would otherwise still pass through solids.
        int flags = b.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                              btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (e.kind == BodyKind::Dynamic) {
            // Bullet reads a mass of zero as immovable, so a dynamic body given 0 or a negative
            // mass gets 0.0001 instead.
            float mass = std::max(e.params.mass, 1e-4f);
            btVector3 inertia(0, 0, 0);
            e.shape->calculateLocalInertia(mass, inertia);
            b.setMassProps(mass, inertia);
            b.setDamping(clamp01(e.params.linearDamping), clamp01(e.params.angularDamping));
            // With this flag Bullet does not hand the world's gravity to the body when it is added
            // or when the world's gravity changes.
            b.setFlags(e.params.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
            b.setCollisionFlags(flags);
        } else {
            b.setMassProps(0.0f, btVector3(0, 0, 0));
            // A body that was dynamic until now would otherwise keep its last velocity and pass it
            // on to whatever touches it.
            b.setLinearVelocity(btVector3(0, 0, 0));
            b.setAngularVelocity(btVector3(0, 0, 0));
            if (e.kind == BodyKind::Kinematic || e.kind == BodyKind::Character)
                flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            else
                flags |= btCollisionObject::CF_STATIC_OBJECT;
            // Contacts are still computed for the volume but not resolved; `step` depends on them
            // to notice who is inside.
            if (e.kind == BodyKind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            // Written after `setMassProps`, which sets the static bit by itself for a zero mass; a
            // kinematic body must not end up with both bits.
            b.setCollisionFlags(flags);
        }
        b.updateInertiaTensor();
    }

    // Expects `configure` to have run for the present kind, since Bullet reads the body's flags
    // while adding it.
    void insert(Entry& e) {
        world.addRigidBody(e.body.get(), groupOf(e.kind), maskOf(e.kind));
        if (e.kind == BodyKind::Dynamic) {
            // Bullet skips this body when handing out gravity, so whatever acceleration it had
            // before has to be cleared by hand.
            if (!e.params.useGravity) e.body->setGravity(btVector3(0, 0, 0));
            // `activate` alone cannot lift the DISABLE_DEACTIVATION state that a former kinematic
            // body carries; the forced state can.
            e.body->forceActivationState(ACTIVE_TAG);
            e.body->activate(true);
        } else if (e.kind == BodyKind::Kinematic || e.kind == BodyKind::Character) {
            // Bullet derives a kinematic body's velocity only while it is awake, so these bodies
            // are never allowed to sleep.
            e.body->forceActivationState(DISABLE_DEACTIVATION);
        }
        world.updateSingleAabb(e.body.get());
    }

    // Call it with the body out of the world, and `configure` afterwards: the inertia of a dynamic
    // body depends on its shape.
    void rebuildShape(Entry& e, const ShapeDesc& desc) {
        e.shape = shapes.build(desc, e.shapeData);
        e.isMesh = desc.type == ShapeDesc::Type::Mesh;
        e.body->setCollisionShape(e.shape.get());
    }

};

namespace {

// Gathers the overlaps of a probe that is not in the world. Bullet calls `addSingleResult` per
// contact point, so one object may appear several times in the output.
struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    const PhysicsWorld::Filter* filter;
    std::vector<Penetration>& out;
    PenetrationCallback(const btCollisionObject* s, const PhysicsWorld::Filter* f, std::vector<Penetration>& o)
        : self(s), filter(f), out(o) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return queryAccepts(proxy, filter);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Negative distances are overlaps: -0.03 is stored as a depth of 0.03, while points that
        // just touch or lie apart are dropped.
        if (cp.getDistance() >= 0.0f) return 0.0f;
        // Bullet may pass the probe as either side, and its normal points from B to A. The sign is
        // chosen so that the stored direction always leads from the other object towards the
        // probe, the way out of the overlap.
        bool selfIsA = w0->getCollisionObject() == self;
        const btCollisionObject* other = selfIsA ? w1->getCollisionObject() : w0->getCollisionObject();
        btVector3 dir = selfIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        out.push_back({entryOf(other).user, bt::vec(dir), -cp.getDistance()});
        return 0.0f;
    }
};

// Turns Bullet's debug drawing into plain line records. The other drawing callbacks are pure
// virtual in the base class and have to exist, but do nothing.
class LineCollector : public btIDebugDraw {
public:
    explicit LineCollector(std::vector<DebugLine>& out) : out_(out) {}
    void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override {
        out_.push_back({bt::vec(from), bt::vec(to), bt::vec(color)});
    }
    void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
    void reportErrorWarning(const char*) override {}
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int mode) override { mode_ = mode; }
    int getDebugMode() const override { return mode_; }

private:
    std::vector<DebugLine>& out_;
    int mode_ = DBG_DrawWireframe;
};

} // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) { setGravity({0.0f, -9.81f, 0.0f}); }

// Defined here because deleting `impl_` needs the complete `Impl`.
PhysicsWorld::~PhysicsWorld() = default;

// Reserves the slot but leaves it null until `adopt` moves the entry in. Freed handles are used
// again, the latest first, so callers must forget a handle once its object is removed.
std::unique_ptr<Entry> PhysicsWorld::Impl::newEntry(std::uintptr_t user, std::uint64_t owner) {
    auto entry = std::make_unique<Entry>();
    if (!freeSlots.empty()) {
        entry->handle = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slots.emplace_back();
        entry->handle = static_cast<Handle>(slots.size());
    }
    entry->user = user;
    entry->owner = owner;
    return entry;
}

PhysicsWorld::Handle PhysicsWorld::Impl::adopt(std::unique_ptr<Entry> entry, const btTransform& start) {
    Entry& e = *entry;
    // Made without a motion state, so the body's own world transform is the one place its pose is
    // kept. The zero mass is provisional; `configure` sets the real one.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, e.shape.get());
    info.m_startWorldTransform = start;
    e.body = std::make_unique<btRigidBody>(info);
    // Must come before `insert`: the owner filter follows this pointer as soon as the broadphase
    // finds a neighbour. The entry itself stays at the same address when its unique_ptr moves into
    // the slot.
    e.body->setUserPointer(&e);
    configure(e);
    insert(e);
    const Handle h = e.handle;
    slots[h - 1] = std::move(entry);
    ++live;
    return h;
}

PhysicsWorld::Handle PhysicsWorld::addStaticCompound(const std::vector<StaticPart>& parts, std::uintptr_t user,
                                                     std::uint64_t owner) {
    ++revision_;
    auto entry = impl_->newEntry(user, owner);
    Entry& e = *entry;
    e.kind = BodyKind::Static;
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
    // Children are added in the order of `parts`, so a child's index is also its index in that
    // list. The compound only points to its child shapes; the entry's `parts` keeps them alive.
    for (const StaticPart& part : parts) {
        e.partData.emplace_back();
        e.parts.push_back(impl_->shapes.build(part.shape, e.partData.back()));
        compound->addChildShape(toTransform(part.pose), e.parts.back().get());
    }
    e.shape = std::move(compound);
    // The body sits at the world's origin without rotation, so the parts' poses are taken as world
    // poses.
    return impl_->adopt(std::move(entry), btTransform::getIdentity());
}

PhysicsWorld::Handle PhysicsWorld::add(const ShapeDesc& shape, BodyKind kind, const Pose& pose, std::uintptr_t user,
                                       std::uint64_t owner, const BodyParams& params) {
    ++revision_;
    auto entry = impl_->newEntry(user, owner);
    Entry& e = *entry;
    e.params = params;
    e.shape = impl_->shapes.build(shape, e.shapeData);
    e.isMesh = shape.type == ShapeDesc::Type::Mesh;
    // Triangle meshes cannot be simulated; they follow their pose like a kinematic body.
    e.kind = (kind == BodyKind::Dynamic && e.isMesh) ? BodyKind::Kinematic : kind;
    return impl_->adopt(std::move(entry), toTransform(pose));
}

// Returns the user values of the objects sharing a trigger pair with this one. Those pairs are
// forgotten here, so the next `step` reports no exits for them and the caller has to. Lost
// contacts are dropped silently, and an unknown handle gives an empty list.
std::vector<std::uintptr_t> PhysicsWorld::remove(Handle handle) {
    ++revision_;
    std::vector<std::uintptr_t> partners;
    if (!contains(handle)) return partners;
    auto dropPairs = [&](std::unordered_set<std::uint64_t>& pairs, bool collect) {
        for (auto it = pairs.begin(); it != pairs.end();) {
            auto a = static_cast<Handle>(*it >> 32), b = static_cast<Handle>(*it & 0xffffffffu);
            if (a == handle || b == handle) {
                if (collect) partners.push_back(impl_->at(a == handle ? b : a).user);
                it = pairs.erase(it);
            } else {
                ++it;
            }
        }
    };
    // The pairs go before the slot is emptied: `at` still has to find both ends, and a later
    // object reusing the handle must not inherit them.
    dropPairs(impl_->triggerPairs, true);
    dropPairs(impl_->contactPairs, false);
    Entry& e = impl_->at(handle);
    impl_->world.removeRigidBody(e.body.get());
    impl_->slots[handle - 1].reset();
    impl_->freeSlots.push_back(handle);
    --impl_->live;
    return partners;
}

bool PhysicsWorld::contains(Handle handle) const {
    return handle > 0 && handle <= impl_->slots.size() && impl_->slots[handle - 1];
}

std::size_t PhysicsWorld::objectCount() const { return impl_->live; }

BodyKind PhysicsWorld::kind(Handle handle) const { return impl_->at(handle).kind; }

// Pairs of the last step are kept, so a volume turned solid gets its exits reported by the next
// step.
void PhysicsWorld::setKind(Handle handle, BodyKind kind, const BodyParams& params) {
    ++revision_;
    Entry& e = impl_->at(handle);
    if (kind == BodyKind::Dynamic && e.isMesh) kind = BodyKind::Kinematic;
    // Bullet files an object under its group and motion type when it is added.
    impl_->world.removeRigidBody(e.body.get());
    e.kind = kind;
    e.params = params;
    impl_->configure(e);
    impl_->insert(e);
}

void PhysicsWorld::setShape(Handle handle, const ShapeDesc& shape) {
    ++revision_;
    Entry& e = impl_->at(handle);
    impl_->world.removeRigidBody(e.body.get());
    impl_->rebuildShape(e, shape);
    // The change lasts: giving the body a simple shape again leaves it kinematic until `setKind`
    // makes it dynamic.
    if (e.kind == BodyKind::Dynamic && e.isMesh) e.kind = BodyKind::Kinematic;
    impl_->configure(e);
    impl_->insert(e);
}

void PhysicsWorld::setOwner(Handle handle, std::uint64_t owner) {
    ++revision_;
    Entry& e = impl_->at(handle);
    if (e.owner == owner) return;
    e.owner = owner;
    // The owner filter only sees new pairs: put the object in afresh.
    impl_->world.removeRigidBody(e.body.get());
    impl_->insert(e);
}

// For kinds other than dynamic the values are only stored. A dynamic body stays in the world and
// keeps its velocity.
void PhysicsWorld::setBodyParams(Handle handle, const BodyParams& params) {
    Entry& e = impl_->at(handle);
    e.params = params;
    if (e.kind != BodyKind::Dynamic) return;
    impl_->configure(e);
    // The flag set by `configure` affects only later hand-outs of gravity; since the body is not
    // added again, its gravity has to be set directly.
    e.body->setGravity(params.useGravity ? impl_->world.getGravity() : btVector3(0, 0, 0));
    e.body->activate(true);
}

void PhysicsWorld::setPose(Handle handle, const Pose& pose) {
    ++revision_;
    Entry& e = impl_->at(handle);
    btTransform t = toTransform(pose);
    e.body->setWorldTransform(t);
    // A kinematic body keeps its previous placement here, so that the step derives its velocity.
    if (e.kind != BodyKind::Kinematic && e.kind != BodyKind::Character) e.body->setInterpolationWorldTransform(t);
    // A sleeping body is not simulated and would hang at its new place.
    if (e.kind == BodyKind::Dynamic) e.body->activate(true);
    // The step refreshes the bounds of active objects only, and a query made before the next step
    // relies on them as well.
    impl_->world.updateSingleAabb(e.body.get());
}

Pose PhysicsWorld::pose(Handle handle) const {
    const btTransform& t = impl_->at(handle).body->getWorldTransform();
    return Pose{bt::vec(t.getOrigin()), bt::quat(t.getRotation())};
}

glm::vec3 PhysicsWorld::linearVelocity(Handle handle) const {
    return bt::vec(impl_->at(handle).body->getLinearVelocity());
}

// Like the forces and impulses below, this is silently ignored unless the body is dynamic; a
// kinematic body gets its velocity from its poses.
void PhysicsWorld::setLinearVelocity(Handle handle, const glm::vec3& velocity) {
    Entry& e = impl_->at(handle);
    if (e.kind != BodyKind::Dynamic) return;
    e.body->setLinearVelocity(bt::vec(velocity));
    e.body->activate(true);
}

glm::vec3 PhysicsWorld::angularVelocity(Handle handle) const {
    return bt::vec(impl_->at(handle).body->getAngularVelocity());
}

// Forces add up until Bullet clears them after the next simulated step, so a lasting push has to
// be given again each step.
void PhysicsWorld::addForce(Handle handle, const glm::vec3& force) {
    Entry& e = impl_->at(handle);
    if (e.kind != BodyKind::Dynamic) return;
    e.body->applyCentralForce(bt::vec(force));
    e.body->activate(true);  // a force does not wake a sleeping body by itself
}

void PhysicsWorld::addImpulse(Handle handle, const glm::vec3& impulse, const glm::vec3& worldPoint) {
    Entry& e = impl_->at(handle);
    if (e.kind != BodyKind::Dynamic) return;
    // Bullet wants the offset from the centre of mass, in world axes: for a centre at (0, 1, 0)
    // and a point at (0, 2, 0) it is (0, 1, 0), and a push along x then also spins the body.
    e.body->applyImpulse(bt::vec(impulse), bt::vec(worldPoint) - e.body->getCenterOfMassPosition());
    e.body->activate(true);
}

void PhysicsWorld::addImpulse(Handle handle, const glm::vec3& impulse) {
    Entry& e = impl_->at(handle);
    if (e.kind != BodyKind::Dynamic) return;
    e.body->applyCentralImpulse(bt::vec(impulse));
    e.body->activate(true);
}

glm::vec3 PhysicsWorld::gravity() const { return bt::vec(impl_->world.getGravity()); }

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
    impl_->world.setGravity(bt::vec(gravity));
    for (auto& e : impl_->slots)
        if (e && e->kind == BodyKind::Dynamic && !e->params.useGravity) e->body->setGravity(btVector3(0, 0, 0));
}

void PhysicsWorld::step(float dt) {
    ++revision_;
    // Events last until the next call. They are cleared before the test of `dt`, so a step of no
    // length reports nothing and leaves the remembered pairs as they are.
    events_.triggerEnters.clear();
    events_.triggerExits.clear();
    events_.contacts.clear();
    if (dt <= 0.0f) return;
    // One substep of exactly dt: the accumulator starts and ends at zero.
    impl_->world.stepSimulation(dt, 1, dt);

    auto& nextTriggers = impl_->nextTriggers;
    auto& nextContacts = impl_->nextContacts;
    nextTriggers.clear();
    nextContacts.clear();
    btDispatcher& dispatcher = impl_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold for a pair as soon as their bounds overlap, even when the shapes
        // have no contact.
        if (m->getNumContacts() == 0) continue;
        const auto& a = entryOf(m->getBody0());
        const auto& b = entryOf(m->getBody1());
        bool trigger = a.kind == BodyKind::Trigger || b.kind == BodyKind::Trigger;
        // A volume needs real overlap, while solids may be up to 1 cm apart: a gap of 0.005 is a
        // contact between solids but does not enter a trigger.
        float limit = trigger ? 0.0f : kTouchDistance;
        int deepest = -1;
        // Finds the point with the smallest distance below the limit. For solids with points at
        // 0.004, -0.02 and 0.03 it is the second; the third is beyond the limit.
        for (int p = 0; p < m->getNumContacts(); ++p)
            if (m->getContactPoint(p).getDistance() < limit &&
                (deepest < 0 || m->getContactPoint(p).getDistance() < m->getContactPoint(deepest).getDistance()))
                deepest = p;
        if (deepest < 0) continue;
        std::uint64_t key = pairKey(a.handle, b.handle);
        if (trigger) {
            // The insert fails if another manifold already gave this pair, and the lookup fails if
            // it was inside in the last step, so an entry is reported once. The event does not
            // tell which side is the volume.
            if (nextTriggers.insert(key).second && !impl_->triggerPairs.count(key))
                events_.triggerEnters.push_back({a.user, b.user, {}, {}});
        } else if (nextContacts.insert(key).second && !impl_->contactPairs.count(key)) {
            const btManifoldPoint& pt = m->getContactPoint(deepest);
            // The point is midway between the two surfaces, and the normal points from the second
            // object to the first.
            events_.contacts.push_back({a.user, b.user, bt::vec((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                                        bt::vec(pt.m_normalWorldOnB)});
        }
    }
    // What was inside before and is not now has left. Both handles are still live, because
    // `remove` takes an object's pairs with it. Contacts that end are not reported.
    for (std::uint64_t key : impl_->triggerPairs) {
        if (nextTriggers.count(key)) continue;
        auto ha = static_cast<Handle>(key >> 32), hb = static_cast<Handle>(key & 0xffffffffu);
        events_.triggerExits.push_back({impl_->at(ha).user, impl_->at(hb).user, {}, {}});
    }
    std::swap(impl_->triggerPairs, nextTriggers);
    std::swap(impl_->contactPairs, nextContacts);
}

std::optional<WorldHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                              const Filter& filter) const {
    float len = glm::length(direction);
    // Written as a negation so that a NaN distance is refused too. The distance must be finite,
    // because the ray's end point is computed from it.
    if (len < 1e-8f || !(maxDistance > 0.0f)) return std::nullopt;
    glm::vec3 dir = direction / len;
    btVector3 from = bt::vec(origin), to = bt::vec(origin + dir * maxDistance);
    RayQuery query(from, to, &filter);
    const RayQuery::Result hit = query.run(impl_->world);
    if (!hit.object) return std::nullopt;
    btVector3 point;
    point.setInterpolate3(from, to, hit.fraction);
    // The direction has unit length, so the fraction scales straight to a distance: 0.25 of a 40 m
    // ray is 10 m.
    return hitOf(hit.object, bt::vec(point), glm::normalize(bt::vec(hit.normal)), hit.fraction * maxDistance, hit.part);
}

std::optional<WorldHit> PhysicsWorld::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                 float maxDistance, const Filter& filter) const {
    float len = glm::length(direction);
    if (len < 1e-8f || !(maxDistance > 0.0f) || !(radius > 0.0f)) return std::nullopt;
    glm::vec3 dir = direction / len;
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), bt::vec(origin));
    btTransform to(btQuaternion::getIdentity(), bt::vec(origin + dir * maxDistance));
    const SweepQuery::Result hit = SweepQuery(sphere, from, to, &filter, radius, false).run(impl_->world);
    if (!hit.object) return std::nullopt;
    // The distance is how far the sphere's centre travels, not how far the touched point is: with
    // radius 0.5, a wall 4 m straight ahead is met after 3.5 m.
    return hitOf(hit.object, bt::vec(hit.point), glm::normalize(bt::vec(hit.normal)), hit.fraction * maxDistance,
                 hit.part);
}

std::optional<WorldHit> PhysicsWorld::capsuleCast(const glm::vec3& from, const glm::vec3& to, float radius, float height,
                                                  const Filter& filter) const {
    glm::vec3 motion = to - from;
    float len = glm::length(motion);
    if (len < 1e-7f) return std::nullopt;
    // Bullet's capsule height leaves out the round caps: height 1.8 with radius 0.3 gives a 1.2
    // middle part. A height below two radii gives 0, which is a sphere. The capsule stands along
    // y.
    btCapsuleShape capsule(radius, std::max(0.0f, height - 2.0f * radius));
    btTransform a(btQuaternion::getIdentity(), bt::vec(from)), b(btQuaternion::getIdentity(), bt::vec(to));
    const SweepQuery::Result hit = SweepQuery(capsule, a, b, &filter, 0.0f, true).run(impl_->world);
    if (!hit.object) return std::nullopt;
    return hitOf(hit.object, bt::vec(hit.point), glm::normalize(bt::vec(hit.normal)), hit.fraction * len, hit.part);
}

std::vector<Penetration> PhysicsWorld::capsulePenetrations(const glm::vec3& center, float radius, float height,
                                                           const Filter& filter) const {
    std::vector<Penetration> out;
    btCapsuleShape capsule(radius, std::max(0.0f, height - 2.0f * radius));
    // The probe never joins the world and has no entry behind it, so the callback recognises it by
    // address and calls `entryOf` only for the other object.
    btCollisionObject probe;
    probe.setCollisionShape(&capsule);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt::vec(center)));
    PenetrationCallback cb(&probe, &filter, out);
    impl_->world.contactTest(&probe, cb);
    return out;
}

void PhysicsWorld::debugLines(std::vector<DebugLine>& out) const {
    LineCollector collector(out);
    impl_->world.setDebugDrawer(&collector);
    impl_->world.debugDrawWorld();
    // The collector lives only for this call, so the world must not keep its address.
    impl_->world.setDebugDrawer(nullptr);
}

void PhysicsWorld::releaseUnusedMeshes() { impl_->shapes.releaseUnused(); }

} // namespace eng
