/*
 * Shows a one-line form and, from a single-shot timer, runs the rebuilder to its end on the GUI
 * thread, then closes the form.
 */
#include "rebuild.h"
#include "upkeep.h"

#include "core/globals.h"
#include "core/workspace.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

rebuild::rebuild(std::unique_ptr<upkeep::rebuilder> work, QWidget* parent) : QWidget(parent), m_work(std::move(work))
{
    setObjectName(QStringLiteral("rebuild"));
    setWindowTitle(QStringLiteral("Database Rebuild"));
    m_text = new QLabel(QStringLiteral("Rebuild"), this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setMinimumWidth(300);
    auto* box = new QVBoxLayout(this);
    box->addWidget(m_text);
    // The work waits for the event loop, so that start-up finishes and the main window shows first.
    QTimer::singleShot(20, this, &rebuild::work);
}

// Defined here because the header only declares upkeep::rebuilder, and unique_ptr needs the full
// type to delete it.
rebuild::~rebuild() = default;

rebuild* rebuild::open()
{
    auto* form = new rebuild(std::make_unique<upkeep::rebuilder>(globals::get().z_data));
    workspace::showcentred(form, true);
    return form;
}

bool rebuild::blocked() const { return m_work->blocked(); }

void rebuild::work()
{
    m_work->run([this](const QString& table) {
        m_text->setText(QStringLiteral("Processing the \"%1\" file.").arg(table));
        // The event loop does not turn between these calls, so the label must be painted at once
        // for the new table name to show.
        m_text->repaint();
    });
    workspace::close(this);
}
