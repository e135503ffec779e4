// The main of the tests on doctest that run on the Qt backend: the application object made
// first, as the program's own main makes it.
#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include "vcl/TApplication.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    return doctest::Context(argc, argv).run();
}
