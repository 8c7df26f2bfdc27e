// The real message boxes: modal, titled "Movrant", an OK button and the
// icon asked for. Also checks that the tests' modal watchdog closes a dialog
// left open and records it.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "tests/support/modalwatchdog.h"
#include "ui/common/dialogmessageboxes.h"

class MessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void showsAModalBoxTitledMovrant_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::newRow("refused rate")
            << QStringLiteral("Please enter a number") << int(QMessageBox::NoIcon);
        QTest::newRow("close in edit mode")
            << QStringLiteral("Sorry, Can't Exit while in Edit Mode")
            << int(QMessageBox::Information);
    }
    void showsAModalBoxTitledMovrant() {
        QFETCH(QString, text);
        QFETCH(int, icon);
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));

        QString seenTitle, seenText;
        int seenIcon = -1;
        QStringList seenButtons;
        QWidget* seenParent = nullptr;
        bool modal = false;
        QTimer::singleShot(0, &owner, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            modal = box->isModal();
            seenTitle = box->windowTitle();
            seenText = box->text();
            seenIcon = box->icon();
            seenParent = box->parentWidget();
            for (QAbstractButton* button : box->buttons()) {
                seenButtons.append(box->standardButton(button) == QMessageBox::Ok
                                       ? QStringLiteral("Ok")
                                       : button->text());
            }
            box->accept();
        });
        DialogMessageBoxes messages;
        messages.show(&owner, text, static_cast<QMessageBox::Icon>(icon));

        QVERIFY(modal);
        QCOMPARE(seenTitle, QStringLiteral("Movrant"));
        QCOMPARE(seenText, text);
        QCOMPARE(seenIcon, icon);
        QCOMPARE(seenButtons, QStringList{QStringLiteral("Ok")});
        QCOMPARE(seenParent, &owner);
    }

    void theWatchdogClosesADialogLeftOpen() {
        ModalWatchdog watchdog;
        DialogMessageBoxes messages;
        messages.show(nullptr, QStringLiteral("left open"), QMessageBox::Information);
        QCOMPARE(watchdog.failures().size(), 1);
        QVERIFY(watchdog.failures().first().contains(QStringLiteral("left open")));
    }
};

QTEST_MAIN(MessageBoxesTest)
#include "tst_converterwindow_messageboxes.moc"
