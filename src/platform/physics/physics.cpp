/*
 * Moves nodes by their velocity and tells components when colliders begin to overlap. Components
 * enter and leave the lists through `OnEnable` and `OnDisable`. Each `Step` moves the rigidbodies
 * first, then `Deliver` brings the Box2D bodies to their nodes, lets Box2D collect the new
 * contacts and reports them in a fixed order. The nodes are the truth, and Box2D holds a copy of
 * their places in metres.
 */
#include "platform/physics.h"

#include <box2d/box2d.h>

#include "platform/engine/systems.h"
#include "platform/frame_time.h"

namespace {

/// Box2D's margins suit things a metre across, and our fighters are a fifth of a unit.
constexpr float kMetresPerUnit = 10;
// In metres, so 0.001 of a unit. It keeps the shape of a node scaled to nothing from collapsing,
// as Box2D cannot build a box without area.
constexpr float kLeastHalfSize = 0.01f;

std::vector<Rigidbody*> bodies;

b2Vec2 ToMetres(Vec2 v) { return {v.x * kMetresPerUnit, v.y * kMetresPerUnit}; }

}  // namespace

/// Box2D only finds the overlaps: it never moves anything. Its bodies are dynamic sensors that never sleep, since no
/// other kind touches its like.
class Contacts : public b2ContactListener {
 public:
  static Contacts& instance() {
    static Contacts contacts;
    return contacts;
  }

  void Add(Collider& collider) {
    b2BodyDef body;
    body.type = b2_dynamicBody;
    body.allowSleep = false;
    body.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    b2CircleShape circle;
    b2PolygonShape box;
    box.SetAsBox(1, 1);
    b2FixtureDef fixture;
    fixture.isSensor = true;
    // Box2D copies the shape, so these locals may end here. Their sizes are placeholders until
    // `Follow` sets the real ones.
    fixture.shape = collider.round_ ? static_cast<b2Shape*>(&circle) : &box;
    collider.body_ = world_.CreateBody(&body);
    collider.body_->CreateFixture(&fixture);
    // NaN equals nothing, so the first `Follow` cannot take the node for unmoved.
    collider.followed_ = {{}, {}, {NAN, NAN}};
    collider.enabled_as_ = ++enabled_so_far_;
    colliders.push_back(&collider);
  }

  void Remove(Collider& collider) {
    world_.DestroyBody(std::exchange(collider.body_, nullptr));
    std::erase(colliders, &collider);
  }

  void Deliver() {
    for (Collider* collider : colliders) collider->Follow();
    // A step of no time still updates the contacts, and so calls `BeginContact`, but moves
    // nothing.
    world_.Step(0, 0, 0);
    // Box2D promises no order of its own. Pairs (2,3), (1,3) and (1,2) are told as (1,2), (1,3),
    // (2,3), by when their colliders were enabled.
    std::sort(begun_.begin(), begun_.end(), [](const Pair& a, const Pair& b) { return a.order < b.order; });
    for (const Pair& pair : std::exchange(begun_, {})) {
      // A collider that an earlier contact switched off, or off and on again, has left this one.
      if (!pair.first->running() || !pair.second->running() || pair.order != OrderOf(*pair.first, *pair.second))
        continue;
      Tell(*pair.first, *pair.second);
      Tell(*pair.second, *pair.first);
    }
  }

  std::vector<Collider*> colliders;

 private:
  struct Pair {
    Collider *first, *second;
    std::pair<uint64_t, uint64_t> order;
  };

  Contacts() { world_.SetContactListener(this); }

  // A pair noted as (2,5) whose second collider is switched off and on again now gives, say,
  // (2,9), which tells `Deliver` that the contact is stale.
  static std::pair<uint64_t, uint64_t> OrderOf(const Collider& a, const Collider& b) {
    return {a.enabled_as_, b.enabled_as_};
  }

  // Only takes notes: the world is locked during its step, and a handler might create or destroy
  // bodies.
  void BeginContact(b2Contact* contact) override {
    auto* a = reinterpret_cast<Collider*>(contact->GetFixtureA()->GetBody()->GetUserData().pointer);
    auto* b = reinterpret_cast<Collider*>(contact->GetFixtureB()->GetBody()->GetUserData().pointer);
    // Either collider may come as A. The older goes first, so that the order does not depend on
    // Box2D.
    if (a->enabled_as_ > b->enabled_as_) std::swap(a, b);
    if (a->node() != b->node()) begun_.push_back({a, b, OrderOf(*a, *b)});
  }

  static void Tell(Collider& own, Collider& other) {
    const auto& components = own.node()->components();
    // Goes by index and reads the size each time, since a handler may add components to the node.
    for (size_t i = 0; i < components.size(); ++i) {
      if (components[i]->running()) Shielded([&] { components[i]->OnTriggerEnter(other); });
    }
  }

  b2World world_{{0, 0}};
  std::vector<Pair> begun_;
  uint64_t enabled_so_far_ = 0;
};

void Rigidbody::AddForce(Vec2 force, ForceMode mode) {
  // A force of 6 adds 6 times `kFrame` to the velocity, an impulse of 6 adds all 6.
  velocity += mode == ForceMode::Force ? force * Time::kFrame : force;
}
void Rigidbody::OnEnable() { bodies.push_back(this); }
void Rigidbody::OnDisable() { std::erase(bodies, this); }

void Collider::OnEnable() { Contacts::instance().Add(*this); }
void Collider::OnDisable() { Contacts::instance().Remove(*this); }

void Collider::Reshape(Vec2 half_size, Vec2 offset, bool round) {
  // `Add` chooses between circle and box, so a running collider is removed and added anew. It gets
  // a new number, and its contacts begin again.
  if (running()) OnDisable();
  half_size_ = half_size;
  offset_ = offset;
  round_ = round;
  if (running()) OnEnable();
}

void Collider::Follow() {
  const Affine& place = node()->world();
  // The sum is not finite if either coordinate is not, so one test covers both. The body then
  // stays where it was.
  if (place == followed_ || !std::isfinite(place.origin.x + place.origin.y)) return;
  if (place.x_axis != followed_.x_axis || place.y_axis != followed_.y_axis) {
    // The shape is changed where it is: a new fixture would begin all of its contacts again.
    b2Shape* shape = body_->GetFixtureList()->GetShape();
    // A half size of 0.05 on a node scaled by 2 gives 0.1 units, or 1 metre.
    const b2Vec2 half = b2Max(ToMetres(half_size_ * Vec2{place.x_axis.Length(), place.y_axis.Length()}),
                              {kLeastHalfSize, kLeastHalfSize});
    const b2Vec2 centre = ToMetres(place.Vector(offset_));
    if (round_) {
      // A circle stays round under uneven scale and takes the larger side.
      shape->m_radius = std::max(half.x, half.y);
      static_cast<b2CircleShape*>(shape)->m_p = centre;
    } else {
      static_cast<b2PolygonShape*>(shape)->SetAsBox(half.x, half.y, centre, std::atan2(place.x_axis.y, place.x_axis.x));
    }
  }
  // Comes after the shape's change, as this call also refreshes the bounds by which Box2D finds
  // pairs. The angle is 0 because the shape already holds the node's rotation.
  body_->SetTransform(ToMetres(place.origin), 0);
  followed_ = place;
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
  // Works in the node's own space, where the box is upright. With half sizes of 0.05, (0.2, 0.01)
  // becomes (0.05, 0.01).
  const Vec2 own = node()->world().InversePoint(point) - offset_;
  const Vec2 nearest =
      round_ ? Mathf::MoveTowards({}, own, half_size_.x)
             : Vec2{std::clamp(own.x, -half_size_.x, half_size_.x), std::clamp(own.y, -half_size_.y, half_size_.y)};
  return node()->world().Point(nearest + offset_);
}

std::vector<Collider*> Collider::Overlaps(std::string_view on_layer) const {
  std::vector<Collider*> found;
  if (!body_) return found;
  // Nodes may have moved since the last `Step`. The shapes are then tested directly, so no contact
  // is reported from here.
  for (Collider* collider : Contacts::instance().colliders) collider->Follow();
  for (Collider* other : Contacts::instance().colliders) {
    if (other != this && other->layer == on_layer &&
        b2TestOverlap(body_->GetFixtureList()->GetShape(), 0, other->body_->GetFixtureList()->GetShape(), 0,
                      body_->GetTransform(), other->body_->GetTransform())) {
      found.push_back(other);
    }
  }
  return found;
}

void PhysicsSystem::Step() {
  // While time stands still, new overlaps wait as well.
  if (Time::delta() == 0) return;
  for (const Rigidbody* body : bodies) {
    Node& node = *body->node();
    if (body->velocity != Vec2{}) node.Translate(body->velocity * Time::delta());
    if (body->angular_velocity != 0)
      node.SetLocalRotation(node.local_rotation() + body->angular_velocity * Time::delta());
  }
  Contacts::instance().Deliver();
}
