// What the dialog tests share: a private settings directory, a sound system on recording doubles,
// an owner window, and the check that every text of a dialog is whole and nothing overlaps.
#pragma once
#include "app/settings.h"
#include "app/sound_system.h"
#include "platform/clock.h"
#include "tests/settings/config_dir.h"
#include "tests/sound/recording_doubles.h"
#include "widgets/dialog_layout.h"
#include "tests/widgets/fake_pictures.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

#include <memory>
#include <string>
#include <vector>

namespace dialogstest {

class DialogTest : public ConfigDirTest {
protected:
    void SetUp() override {
        ConfigDirTest::SetUp();
        auto media = std::make_unique<soundtest::RecordingMedia>();
        commands = &media->commands;
        sound = std::make_unique<app::SoundSystem>(settings, clock, std::make_unique<soundtest::RecordingAudio>(),
                                                   std::move(media));
        owner.setGeometry(100, 50, 800, 600);
    }
    void Ini(const std::string& option) { Put("dravonel.ini", "[Option]\r\n" + option); }

    app::AppSettings settings;
    platform::VirtualClock clock;
    std::unique_ptr<app::SoundSystem> sound;
    std::vector<std::string>* commands = nullptr;
    QWidget owner;
    widgets::PictureLookup pictures = widgetstest::GamePictureSizes();
};

inline QString Plain(QString text) { return text.remove('&'); }

// Controls whose text does not fit their place, or that overlap another control or leave the
// client area; empty when the dialog is sound. Group boxes may hold other controls.
inline std::vector<std::string> LayoutFaults(const widgets::CTemplateDialog& dialog) {
    std::vector<std::string> faults;
    std::vector<QWidget*> controls;
    for (QWidget* w : dialog.Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden()) controls.push_back(w);
    const QRect client(QPoint(0, 0), dialog.ClientSize());
    for (QWidget* w : controls) {
        const QString name = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName();
        const auto fault = [&](const QString& what) { faults.push_back((name + ": " + what).toStdString()); };
        const QFontMetrics m(w->font());
        // A plain bar (the About box's black line) may run past the edge, as it is clipped there.
        if (!client.contains(w->geometry()) && qstrcmp(w->metaObject()->className(), "QWidget") != 0)
            fault("outside the client area");
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->wordWrap()) {
                const QRect drawn =
                    m.boundingRect(QRect(0, 0, w->width(), 10000), int(l->alignment()) | Qt::TextWordWrap, l->text());
                if (drawn.height() > w->height() + 1) fault("text cut: " + l->text());
            } else if (m.horizontalAdvance(l->text().trimmed()) > w->width() || m.height() > w->height()) {
                fault("text cut: " + l->text());
            }
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            if (w->sizeHint().width() > w->width() || m.height() > w->height()) fault("text cut");
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<widgets::CPictureButton*>(w)) {
            if (m.horizontalAdvance(Plain(b->text())) + 8 > w->width() || m.height() > w->height()) fault("text cut");
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (m.horizontalAdvance(g->title()) + 16 > w->width()) fault("title cut");
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (m.horizontalAdvance(e->text()) + 8 > w->width() || m.height() + 2 > w->height()) fault("text cut");
        }
        if (qobject_cast<QGroupBox*>(w)) continue;
        for (QWidget* other : controls)
            if (other != w && !qobject_cast<QGroupBox*>(other) && other->geometry().intersects(w->geometry()))
                fault("overlaps " + other->objectName());
    }
    return faults;
}

} // namespace dialogstest
