#pragma once

#include <QTest>

#include "vcl/TApplication.h"

// A Qt Test main whose application object is the layer's, as in the program.
#define VCL_TEST_MAIN(TestObject)                                                                  \
    int main(int argc, char** argv) {                                                              \
        TApplication application(argc, argv);                                                      \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
