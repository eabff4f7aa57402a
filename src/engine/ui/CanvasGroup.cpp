/*
 * Works out what a transform gets from the canvas groups on it and above it. The three queries
 * share one upward walk and differ in how they combine the groups: alphas multiply, while the two
 * flags must be true in every group. Without any group the results are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"

namespace engine {

namespace {

// Calls visit(group) for each counted group from `transform` up, until a group ignores its parents.
template <class Visit>
void ForEachGroup(const Transform* transform, Visit visit) {
    for (const Transform* t = transform; t; t = t->parent()) {
        bool stop = false;
        t->gameObject()->VisitComponents<CanvasGroup>([&](CanvasGroup* group) {
            if (!group->isActiveAndEnabled()) return;
            visit(*group);
            if (group->ignoreParentGroups()) stop = true;
        });
        // Checked after the whole object is visited, so the ignoring group and others beside it
        // still count. Alpha 0.5 below 0.8 gives 0.4, or 0.5 if the lower group ignores its
        // parents.
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const Transform* transform) {
    float alpha = 1.0f;
    ForEachGroup(transform, [&alpha](const CanvasGroup& group) { alpha *= group.alpha(); });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const Transform* transform) {
    bool allows = true;
    ForEachGroup(transform,
                 [&allows](const CanvasGroup& group) { allows = allows && group.blocksRaycasts(); });
    return allows;
}

bool CanvasGroup::IsInteractable(const Transform* transform) {
    bool interactable = true;
    ForEachGroup(transform, [&interactable](const CanvasGroup& group) {
        interactable = interactable && group.interactable();
    });
    return interactable;
}

}  // namespace engine
