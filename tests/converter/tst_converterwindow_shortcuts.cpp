// The eight menu shortcuts, pressed with the focus in a text box. They act
// as a click on their entry, and only while it is enabled. Built twice: on
// the offscreen platform and on a real X11 display, where a focused text box
// claims some of these keys for itself unless the window gives its menu
// precedence.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "tests/support/windowfixture.h"
#include "tests/support/windowtest.h"

class ConverterWindowShortcutsTest : public WindowTest {
    Q_OBJECT

private slots:
    void shortcutActsLikeItsEntry_data() {
        QTest::addColumn<bool>("startInEditMode");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");  // the window's state afterwards

        const int ctrl = Qt::ControlModifier, none = Qt::NoModifier;
        // The state before: normal mode, two decimals, euro base, no help asked.
        QTest::newRow("Ctrl+E enters edit mode")
            << false << "Text1" << int(Qt::Key_E) << ctrl << "edit ###,##0.00 euro help0 saves0";
        QTest::newRow("Ctrl+N leaves edit mode") << true << "Text3(0)" << int(Qt::Key_N) << ctrl
                                                 << "normal ###,##0.00 euro help0 saves0";
        QTest::newRow("Ctrl+I integers")
            << false << "Text1" << int(Qt::Key_I) << ctrl << "normal ###,##0 euro help0 saves1";
        QTest::newRow("F11 one decimal")
            << false << "Text1" << int(Qt::Key_F11) << none << "normal ###,##0.0 euro help0 saves1";
        QTest::newRow("F12 two decimals") << false << "Text1" << int(Qt::Key_F12) << none
                                          << "normal ###,##0.00 euro help0 saves1";
        QTest::newRow("Ctrl+U switches the base") << false << "Text1" << int(Qt::Key_U) << ctrl
                                                  << "normal ###,##0.00 dollar help0 saves1";
        QTest::newRow("Ctrl+U from a result box") << false << "Text2(5)" << int(Qt::Key_U) << ctrl
                                                  << "normal ###,##0.00 dollar help0 saves1";
        QTest::newRow("Ctrl+U from a rate box in edit mode")
            << true << "Text3(7)" << int(Qt::Key_U) << ctrl
            << "edit ###,##0.00 dollar help0 saves1";
        QTest::newRow("F1 asks for help")
            << false << "Text1" << int(Qt::Key_F1) << none << "normal ###,##0.00 euro help1 saves0";
        QTest::newRow("Ctrl+N in normal mode does nothing")
            << false << "Text1" << int(Qt::Key_N) << ctrl << "normal ###,##0.00 euro help0 saves0";
        QTest::newRow("Esc cancels edit mode") << true << "Text3(0)" << int(Qt::Key_Escape) << none
                                               << "normal ###,##0.00 euro help0 saves0";
        QTest::newRow("Esc in normal mode does nothing")
            << false << "Text1" << int(Qt::Key_Escape) << none
            << "normal ###,##0.00 euro help0 saves0";
        QTest::newRow("Ctrl+E in edit mode does nothing")
            << true << "Text3(0)" << int(Qt::Key_E) << ctrl << "edit ###,##0.00 euro help0 saves0";
    }
    void shortcutActsLikeItsEntry() {
        QFETCH(bool, startInEditMode);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        ConverterWindow& window = fx_->loadWindow();
        QVERIFY(fx_->activeAfterLoad);
        if (startInEditMode) fx_->action(QStringLiteral("EditMenu"))->trigger();
        QSignalSpy help(&window, &ConverterWindow::helpRequested);
        QLineEdit* box = fx_->box(focus);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());

        // Through the focused box, so its own shortcut-override answer is the real one.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key),
                        static_cast<Qt::KeyboardModifiers>(modifiers));

        const QString state =
            QStringLiteral("%1 %2 %3 help%4 saves%5")
                .arg(window.inEditMode() ? "edit" : "normal", window.displayFormat(),
                     window.base() == movrant::BaseMode::DollarBase ? "dollar" : "euro")
                .arg(help.count())
                .arg(fx_->store->saves.size());
        QCOMPARE(state, expected);
        QVERIFY(fx_->messages.shown.isEmpty());
    }
};

QTEST_MAIN(ConverterWindowShortcutsTest)
#include "tst_converterwindow_shortcuts.moc"
