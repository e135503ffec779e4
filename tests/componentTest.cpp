// What a component owns goes with it, and what goes before it is no longer its.
#include <doctest/doctest.h>

#include <string>

#include "vcl/TComponent.h"

namespace {

// A component that adds its name to `destroyed` when it goes.
class Noted : public TComponent {
public:
    Noted(TComponent* Owner, const char* name, std::string& destroyed)
        : TComponent(Owner), destroyed(destroyed) {
        Name = name;
    }
    ~Noted() override { destroyed += Name.c_str(); }

private:
    std::string& destroyed;
};

} // namespace

TEST_CASE("a component destroys what it owns, last made first") {
    std::string destroyed;
    {
        TComponent owner(nullptr);
        for (const char* name : {"a", "b", "c"})
            new Noted(&owner, name, destroyed);
    }
    CHECK(destroyed == "cba");
}

TEST_CASE("a component destroyed before its owner is no longer among its components") {
    std::string destroyed;
    {
        TComponent owner(nullptr);
        new Noted(&owner, "a", destroyed);
        auto* b = new Noted(&owner, "b", destroyed);
        new Noted(&owner, "c", destroyed);
        delete b;
        REQUIRE(owner.ComponentCount() == 2);
        CHECK(owner.Components(0)->Name == "a");
        CHECK(owner.Components(1)->Name == "c");
    }
    CHECK(destroyed == "bca");
}
