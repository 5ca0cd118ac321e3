#include "support/testenvironment.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    korvane::test::prepareProcessEnvironment();
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
