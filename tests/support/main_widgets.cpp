#include "support/testenvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    korvane::test::prepareProcessEnvironment();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
