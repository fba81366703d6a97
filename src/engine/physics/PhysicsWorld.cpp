/*
 * Keeps a Bullet collision world in step with the enabled colliders and answers rays, overlaps and
 * character movement from it. Add and Remove tie a collider to a Bullet body whose user pointer
 * leads back to it. Nodes are followed lazily: the public queries first run FollowNodes, which
 * places again just the colliders marked as moved. ResolveBodies sweeps solid characters from
 * where they last settled to where they now stand, while ReportContacts compares the triggers
 * around each character with those of the previous call. Both send their events through Tell.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/CharacterBody.h"

#include <btBulletCollisionCommon.h>

namespace {

constexpr float kGravity = 9.81f;
// A longer move than this between two walks counts as a jump to a new place and is not swept.
constexpr float kLongestStride = 2;
constexpr float kSweepStep = 0.1f;
constexpr int kPushAttempts = 4;

// Bits, so that they can be combined into a filter mask.
enum Group { Scenery = 1, Trigger = 2, Character = 4 };

btVector3 ToBullet(QVector3D v)
{
    return {v.x(), v.y(), v.z()};
}

QVector3D FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

// Relies on the user pointer that Add sets; a walking probe has none and must not be passed here.
Collider* ColliderOf(const btCollisionObject* body)
{
    return static_cast<Collider*>(body->getUserPointer());
}

bool Holds(const std::vector<Ref<Collider>>& list, const Collider* collider)
{
    return std::ranges::any_of(list, [&](const Collider* entry) { return entry == collider; });
}

/// Collects the colliders of one group that a probe overlaps, and the push that frees it from the deepest.
struct Overlaps : btCollisionWorld::ContactResultCallback {
    Overlaps(const btCollisionObject& probe, Group group) : probe(&probe)
    {
        // Bodies are added with a mask that accepts every group, so the mask on the next line
        // alone decides what is found.
        m_collisionFilterGroup = Character;
        m_collisionFilterMask = group;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override
    {
        // Bullet also reports points that are merely close; only a negative distance is a real
        // overlap.
        if (point.getDistance() >= 0)
            return 0;
        const bool probeFirst = a->getCollisionObject() == probe;
        if (Collider* other = ColliderOf((probeFirst ? b : a)->getCollisionObject()); !Holds(found, other))
            found.emplace_back(other);
        // The normal points from b towards a and the distance is negative. With the probe as a, a
        // normal of (1, 0, 0) and a distance of -0.03 give a push of (0.03, 0, 0), away from the
        // other body; as b, the sign turns.
        const QVector3D away = FromBullet(point.m_normalWorldOnB) * point.getDistance() * (probeFirst ? -1 : 1);
        // Height is dropped, so a wall never lifts or sinks a character, and only the longest
        // level push is kept.
        if (const QVector3D level(away.x(), 0, away.z()); level.lengthSquared() > push.lengthSquared())
            push = level;
        return 0;
    }

    const btCollisionObject* probe;
    std::vector<Ref<Collider>> found;
    QVector3D push;
};

struct NearestOnLayers : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;

    // Filtering here, before the shape is tested, lets the ray pass through colliders on other
    // layers instead of ending at them.
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return ClosestRayResultCallback::needsCollision(proxy)
               && (layers
                   & MaskOf(ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject))->Object().Layer()));
    }

    LayerMask layers = kAllLayers;
};

} // namespace

// The order of members matters: each is built from pointers to earlier ones and destroyed before
// them.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    // Every query goes straight to the tree, so no list of overlapping pairs is kept.
    btNullPairCache pairs;
    btDbvtBroadphase broadphase{&pairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

PhysicsWorld::PhysicsWorld() : bullet(std::make_unique<Bullet>()) { }

// Defined here because destroying `bullet` needs the complete type.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider)
{
    collider.body = std::make_unique<btCollisionObject>();
    collider.body->setUserPointer(&collider);
    // Without a shape Place has to make one, which is how sizes changed since the last enabling
    // take effect.
    collider.shape.reset();
    // Must come before addCollisionObject, which computes the body's bounds from its shape and
    // transform.
    Place(collider);

    auto* character = qobject_cast<CharacterBody*>(&collider);
    // Being a character outweighs `isTrigger`, which is read only here, so changing it later has
    // no effect until the collider is added again.
    const Group group = character ? Character : collider.isTrigger ? Trigger : Scenery;
    bullet->world.addCollisionObject(collider.body.get(), group, btBroadphaseProxy::AllFilter);
    colliders.push_back(&collider);
    if (character)
        characters.emplace_back(character);
}

void PhysicsWorld::Remove(Collider& collider)
{
    // Bullet holds a plain pointer to the body, so it has to let go before the body is destroyed.
    bullet->world.removeCollisionObject(collider.body.get());
    collider.body.reset();
    std::erase(colliders, &collider);
    // Empty references go too, as the loop below dereferences every entry left.
    std::erase_if(characters, [&](const CharacterBody* character) { return !character || character == &collider; });
    // A trigger forgotten here gets no exit event, and counts as newly entered if it comes back.
    for (const Ref<CharacterBody>& character : characters)
        std::erase_if(character->triggers, [&](const Collider* trigger) { return !trigger || trigger == &collider; });
}

void PhysicsWorld::Place(Collider& collider)
{
    const GameObject object = collider.Object();
    // The scale is built into the shape, so a new one is made only when the scale has changed
    // noticeably.
    if (const QVector3D scale = object.WorldScale();
        !collider.shape || (scale - collider.shapeScale).length() > 1e-4f) {
        // This frees the old shape, to which the body still points until setCollisionShape below.
        collider.shape = collider.MakeShape(scale);
        collider.shapeScale = scale;
        collider.body->setCollisionShape(collider.shape.get());
    }
    const QQuaternion turn = object.Rotation();
    // Bullet's quaternion takes the scalar last, unlike Qt's.
    collider.body->setWorldTransform(btTransform(btQuaternion(turn.x(), turn.y(), turn.z(), turn.scalar()),
                                                 ToBullet(object.TransformPoint(Mirrored(collider.center)))));
    collider.moved = false;
}

void PhysicsWorld::FollowNodes()
{
    for (Collider* collider : colliders) {
        if (!collider->moved)
            continue;
        Place(*collider);
        // Queries search the tree by these bounds; with stale ones a moved collider would be
        // missed.
        bullet->world.updateSingleAabb(collider->body.get());
    }
}

std::optional<RayHit> PhysicsWorld::Raycast(const Ray& ray, float reach, LayerMask layers, Physics::Hits hits)
{
    FollowNodes();
    const btVector3 from = ToBullet(ray.origin);
    // The direction is normalized so that the hit fraction times `reach` is a distance: 0.25 of
    // 1000 is 250.
    const btVector3 to = ToBullet(ray.origin + ray.direction.normalized() * reach);
    NearestOnLayers nearest(from, to);
    nearest.layers = layers;
    nearest.m_collisionFilterMask = hits == Physics::Hits::Scenery ? Scenery : Scenery | Trigger | Character;
    bullet->world.rayTest(from, to, nearest);
    if (!nearest.hasHit())
        return {};
    return RayHit{ColliderOf(nearest.m_collisionObject)->Object(), FromBullet(nearest.m_hitPointWorld),
                  FromBullet(nearest.m_hitNormalWorld), nearest.m_closestHitFraction * reach};
}

QVector3D PhysicsWorld::PushOutOfWalls(const CharacterBody& character, QVector3D feet, Colliders& touched)
{
    // The probe begins above the knees, so that a step is something to stand on and not a wall.
    const float length = character.height - character.stepHeight;
    // Bullet takes half extents. For a height of 1.8 and a step height of 0.3 the length is 1.5,
    // and the probe, centred 1.05 above the feet, spans 0.3 to 1.8.
    btCylinderShape shape({character.radius, length / 2, character.radius});
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    // Each round undoes only the deepest overlap, so a corner takes several. After the last one
    // the position is kept as it is.
    for (int attempt = 0; attempt < kPushAttempts; ++attempt) {
        probe.getWorldTransform().setOrigin(ToBullet(feet + kUp * (character.stepHeight + length / 2)));
        Overlaps walls(probe, Scenery);
        bullet->world.contactTest(&probe, walls);
        std::ranges::copy_if(walls.found, std::back_inserter(touched), [&](Collider* c) { return !Holds(touched, c); });
        if (walls.push.isNull())
            break;
        feet += walls.push;
    }
    return feet;
}

void PhysicsWorld::Walk(CharacterBody& character, float seconds)
{
    const QVector3D wanted = character.Object().Position();
    // The sweep starts where the last walk ended; what moved the object since then is the wish to
    // be checked.
    QVector3D feet = character.settledAt.value_or(wanted);
    if ((wanted - feet).length() > kLongestStride)
        feet = wanted;

    Colliders touched;
    // There is at least one step, so a character standing still is pushed and falls too. A move of
    // 0.25 takes 3 steps of about 0.083, short enough not to skip a thin wall.
    const int steps = 1 + static_cast<int>((wanted - feet).length() / kSweepStep);
    const QVector3D stride = (wanted - feet) / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        feet = PushOutOfWalls(character, feet + stride, touched);
        // Starting a step height above the feet finds floors that are slightly higher, which are
        // then stepped onto.
        const auto floor =
            Raycast({feet + kUp * character.stepHeight, -kUp}, Physics::kUnlimited, kAllLayers, Physics::Hits::Scenery);
        // With nothing at all below, falling would never end.
        if (!floor)
            continue;
        if (feet.y() - floor->point.y() > character.stepHeight) {
            character.fallSpeed += kGravity * seconds / static_cast<float>(steps);
            // The fall stops at the floor, however fast it is.
            feet.setY(std::max(feet.y() - character.fallSpeed * seconds / static_cast<float>(steps), floor->point.y()));
            continue;
        }
        character.fallSpeed = 0;
        feet.setY(floor->point.y());
        if (Collider* ground = floor->object.Get<Collider>(); !Holds(touched, ground))
            touched.emplace_back(ground);
    }
    // A character that is already in place is not written to.
    if ((feet - wanted).lengthSquared() > 1e-8f)
        character.Object().SetPosition(feet);
    character.settledAt = feet;

    // The new list is stored before any handler runs, and the loop uses a local copy that handlers
    // cannot change.
    const Colliders before = std::exchange(character.touching, touched);
    for (const Ref<Collider>& other : touched) {
        if (!Holds(before, other))
            Tell(&Component::OnCollisionEnter, &character, other);
    }
}

void PhysicsWorld::ResolveBodies(float seconds)
{
    FollowNodes();
    for (size_t i = 0; i < characters.size(); ++i) {
        if (CharacterBody& character = *characters[i]; character.solid)
            Walk(character, seconds);
        else
            character.settledAt.reset();
    }
}

PhysicsWorld::Colliders PhysicsWorld::TriggersAround(CharacterBody& character)
{
    Overlaps triggers(*character.body, Trigger);
    bullet->world.contactTest(character.body.get(), triggers);
    return std::move(triggers.found);
}

void PhysicsWorld::ReportContacts()
{
    FollowNodes();
    // Indexed, because handlers run inside the loop and an Add or Remove from one would invalidate
    // iterators.
    for (size_t i = 0; i < characters.size(); ++i) {
        CharacterBody* character = characters[i];
        const Colliders now = TriggersAround(*character);
        const Colliders before = std::exchange(character->triggers, now);
        for (const Ref<Collider>& trigger : before) {
            if (!Holds(now, trigger))
                Tell(&Component::OnTriggerExit, character, trigger);
        }
        for (const Ref<Collider>& trigger : now) {
            if (!Holds(before, trigger))
                Tell(&Component::OnTriggerEnter, character, trigger);
            // Stay follows in the same call as enter.
            Tell(&Component::OnTriggerStay, character, trigger);
        }
    }
}

void PhysicsWorld::Tell(Contact contact, const Ref<Collider>& a, const Ref<Collider>& b)
{
    // An earlier handler may have destroyed or removed either side; a missing body marks a
    // collider that is no longer in the world.
    if (!a || !b || !a->body || !b->body)
        return;
    // The first of each pair is told about the second, so b's components hear before a's.
    for (const auto& pair : {std::pair(b->Object(), a->Object()), std::pair(a->Object(), b->Object())}) {
        for (Component* component : pair.first.Components()) {
            if (component->live)
                Guarded(component, [&] { (component->*contact)(pair.second); });
        }
    }
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float reach, LayerMask layers, Hits hits)
{
    return PhysicsWorld::Current().Raycast(ray, reach, layers, hits);
}
