/*
 * Answers which boxes lie under a point by testing each registered one; a single ordering decides
 * the topmost for both queries.
 */
#include "engine/input/Physics2D.h"

#include <algorithm>

#include "engine/input/BoxCollider2D.h"

namespace engine {

namespace {

// Serials differ between boxes, so two of them never tie and the result does not depend on the
// order of registration.
bool Above(const BoxCollider2D* a, const BoxCollider2D* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
    return a->serial() > b->serial();
}

}  // namespace

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vector2 worldPoint) {
    std::vector<BoxCollider2D*> hits;
    for (BoxCollider2D* collider : active_) {
        if (collider->OverlapPoint(worldPoint)) hits.push_back(collider);
    }
    std::sort(hits.begin(), hits.end(), Above);
    return hits;
}

// Gives the first entry of OverlapPointAll in one pass, without building or sorting a list.
BoxCollider2D* Physics2D::OverlapPoint(Vector2 worldPoint) {
    BoxCollider2D* top = nullptr;
    for (BoxCollider2D* collider : active_) {
        if (collider->OverlapPoint(worldPoint) && (!top || Above(collider, top))) top = collider;
    }
    return top;
}

void Physics2D::Register(BoxCollider2D& collider) { active_.push_back(&collider); }

void Physics2D::Unregister(BoxCollider2D& collider) { std::erase(active_, &collider); }

}  // namespace engine
