#pragma once
// The post-round wizard: one modeless window whose four steps ("Post Score", "Select Course and
// Tee", "Enter Score & Notes", "One Time Posting") replace each other in place. It posts one
// round for one golfer in the common set of open tables and keeps the menu locked while open.
#include "core/globals.h"
#include "postchoices.h"
#include "postheader.h"
#include "postwidgets.h"

#include <QWidget>
#include <memory>

class datebox;
class golferlist;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

class postscore : public QWidget {
    Q_OBJECT
public:
    // Built around choices already loaded; works in their set of open tables.
    explicit postscore(std::unique_ptr<posting::postchoices> choices, QWidget* parent = nullptr);
    ~postscore() override;
    // Loads the choices in the common set and opens the wizard in the work area: the menu pad
    // "PostScore" (no golfer) and the golfer lookup's "Post Score" (its golfer id). lplayer: the
    // golfer to post for; empty to start on the default golfer. Null when the database is not open
    // or the choices could not be read.
    static postscore* open(const QString& lplayer = QString(), QWidget* opener = nullptr);

    enum step { first, coursestep, scorestep, onetimestep };
    step current() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* makefirst();
    QWidget* makecourse();
    QWidget* makescore();
    QWidget* makeonetime();
    void go(step s);
    void closewizard();

    void showderived();
    posting::posttype type() const;

    void next1();
    void next4();
    void postround();
    posting::roundpost gather() const;

    menulock m_lock; // let go on closing: the form itself may be deleted later
    std::unique_ptr<posting::postchoices> m_choices;

    QStackedWidget* m_steps = nullptr;
    // "Post Score"
    datebox* m_date = nullptr;
    QComboBox* m_golfer = nullptr;
    golferlist* m_golfers = nullptr;
    QCheckBox* m_usehandicap = nullptr;
    QButtonGroup* m_types = nullptr;
    QLineEdit* m_pcap = nullptr;
    // "Select Course and Tee"
    postui::choicecontrols* m_choice = nullptr;
    QLineEdit* m_crating = nullptr;
    QLineEdit* m_cslope = nullptr;
    QLineEdit* m_cpar = nullptr;
    QLineEdit* m_ccap = nullptr;
    QLineEdit* m_esc = nullptr;
    // "Enter Score & Notes"
    QSpinBox* m_gross = nullptr;
    QSpinBox* m_adjusted = nullptr;
    QList<QLabel*> m_adjustedlabels;
    QDoubleSpinBox* m_fees = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QCheckBox* m_wager = nullptr;
    QDoubleSpinBox* m_won = nullptr;
    QDoubleSpinBox* m_lost = nullptr;
    QList<QLabel*> m_wagerlabels;
    QPushButton* m_post = nullptr;
    // "One Time Posting"
    std::unique_ptr<postui::onetimeboxes> m_onetime;
};
