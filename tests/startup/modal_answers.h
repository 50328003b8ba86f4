// Answers the modal dialogs a test runs into, one scripted step per dialog in the order they
// open, and records their titles.
#pragma once
#include "widgets/control_id.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

namespace startuptest {

class ModalAnswers {
public:
    using Step = std::function<void(QWidget* dialog)>;

    ModalAnswers() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    // A dialog with no step left is cancelled with Escape.
    std::deque<Step> steps;
    std::vector<QString> titles;

    static Step Click(int id) {
        return [id](QWidget* d) { widgets::FindControl<QAbstractButton>(d, id)->click(); };
    }
    static Step Key(Qt::Key key) {
        return [key](QWidget* d) { QTest::keyClick(d, key); };
    }

private:
    void Poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w->property("answered").toBool()) return;
        w->setProperty("answered", true);
        titles.push_back(w->windowTitle());
        Step step = steps.empty() ? Key(Qt::Key_Escape) : steps.front();
        if (!steps.empty()) steps.pop_front();
        step(w);
    }

    QTimer timer_;
};

} // namespace startuptest
