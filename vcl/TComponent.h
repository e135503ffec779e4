#pragma once

#include <memory>
#include <vector>

#include "vcl/AnsiString.h"

// The root of the layer's classes.
class TObject {
public:
    virtual ~TObject() = default;
};

// An object with a name that its owner destroys: each component owns the components made
// with it as their owner, and destroys them, last made first, when it is destroyed.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* Owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner; }
    // The components it owns, in the order they were made.
    int ComponentCount() const { return static_cast<int>(owned.size()); }
    TComponent* Components(int index) const { return owned[std::size_t(index)].get(); }

    AnsiString Name;

protected:
    // Destroys what it owns, last made first; the destructor does, unless done before.
    void DestroyComponents();

private:
    TComponent* owner;
    std::vector<std::unique_ptr<TComponent>> owned;
};
