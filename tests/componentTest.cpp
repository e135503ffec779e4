// What a component owns goes with it.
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
