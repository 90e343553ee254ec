/*
 * Clicks a button found by name; a missing one records a failure instead of being dereferenced.
 */
#include "ShellTestSupport.h"

#include <QAbstractButton>
#include <QTest>

namespace tv::test {

void ShellFixture::click(QWidget& window, const QString& name) {
    auto* button = control<QAbstractButton>(window, name);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace tv::test
