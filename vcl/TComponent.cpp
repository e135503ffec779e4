/*
 * Ties a component's lifetime to its owner's: construction enters it in the owner's list,
 * destruction takes it out, and an owner deletes its list from the back.
 */
#include "vcl/TComponent.h"

TComponent::TComponent(TComponent* Owner) : owner(Owner) {
    if (owner)
        owner->owned.emplace_back(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner) {
        auto& siblings = owner->owned;
        for (auto it = siblings.begin(); it != siblings.end(); ++it)
            if (it->get() == this) {
                // Gives up the pointer first, or erasing it would delete this object again.
                it->release();
                siblings.erase(it);
                break;
            }
    }
}

void TComponent::DestroyComponents() {
    while (!owned.empty()) {
        // Released before it is destroyed: its destructor must not find itself owned.
        TComponent* last = owned.back().release();
        owned.pop_back();
        last->owner = nullptr;
        delete last;
    }
}
