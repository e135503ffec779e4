// The main of the tests on doctest that run on the layer: the application object made
// first, as the layer's own start-up makes it.
#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include "vcl/TApplication.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    return doctest::Context(argc, argv).run();
}
