#pragma once

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "settings/settingsstore.h"
#include "ui/main/clicksound.h"
#include "ui/main/messageboxes.h"

class QAction;
class QLabel;
class QLineEdit;
class QToolButton;
class InspectionAids;
class frmCurr;

// One loaded converter window for the inspection-aid tests: its settings in a
// temporary folder, a silent click sound and messages that are only counted.
class InspectionWindow {
public:
    InspectionWindow();
    ~InspectionWindow();

    frmCurr& Window() { return *window_; }
    // The aids the window installed on itself.
    InspectionAids* Aids() const;

    QToolButton* Button(int index) const;  // Cmd1(index), 1 to 24
    QLineEdit* Box(const QString& name) const;
    QLineEdit* Result(int slot) const { return Box(QStringLiteral("Text2(%1)").arg(slot)); }
    QLineEdit* Amount() const { return Box(QStringLiteral("Text1")); }
    QLineEdit* Magnifier() const { return Box(QStringLiteral("Text4")); }
    QLabel* MagnifierPicture() const;
    QLabel* Prompt() const;
    QAction* Entry(const QString& name) const;

    // Chooses the base by the check mark of MnuSwit alone.
    void SetDollarBase(bool dollarBase);
    // Types the amount and clicks the currency button.
    void Convert(const QString& amount, int buttonIndex);

    // A button's picture and what the magnifier picture shows, comparable.
    QImage ButtonPicture(int index) const;
    QImage ShownPicture() const;

private:
    class SilentClickSound : public ClickSound {
    public:
        void Play() override {}
    };
    class CountedMessages : public MessageBoxes {
    public:
        void Show(QWidget*, const QString&, QMessageBox::Icon) override { ++shown; }
        int shown = 0;
    };

    QTemporaryDir dir_;
    SettingsStore store_;
    SilentClickSound sound_;
    CountedMessages messages_;
    std::unique_ptr<frmCurr> window_;
};
