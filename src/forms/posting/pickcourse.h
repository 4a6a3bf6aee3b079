#pragma once
// pickcourse, "Post Score": the whole posting of a round on one form, the wizard's choices and
// computations with the index by variant A. "Quick Post" writes the round header; "Post & Enter
// Stats" writes it and opens the hole-by-hole card. The index after the round stays the round's
// own: the golfer's handicap is not changed. Works in the common set and locks the menu while open.
#include "core/globals.h"
#include "postwidgets.h"

#include <QWidget>
#include <memory>

class datebox;
class golferlist;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

class pickcourse : public QWidget {
    Q_OBJECT
public:
    explicit pickcourse(std::unique_ptr<posting::postchoices> choices, QWidget* parent = nullptr);
    ~pickcourse() override;
    // Loads the choices in the common set (its first golfer, its courses in stored order) and
    // opens the form; null when the database is not open.
    static pickcourse* open(QWidget* opener = nullptr);

    // The way this form writes its header.
    static constexpr posting::headerway way{handicap::variant::A, false};

public slots:
    void quickpost();
    void poststats();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void onetime(bool on);
    void showderived();
    void post(bool withcard);
    posting::roundpost gather() const;

    menulock m_lock;
    std::unique_ptr<posting::postchoices> m_choices;
    datebox* m_date;
    golferlist* m_golfers;
    postui::choicecontrols* m_choice;
    QLabel* m_parlabel;
    QLineEdit* m_cpar;
    QLineEdit* m_crating;
    QLineEdit* m_cslope;
    QCheckBox* m_onepost;
    std::unique_ptr<postui::onetimeboxes> m_onetime;
    QList<QLabel*> m_onelabels;
    QSpinBox* m_gross;
    QSpinBox* m_adjusted;
    QLineEdit* m_ccap;
    QLineEdit* m_esc;
    QCheckBox* m_usehandicap;
    QDoubleSpinBox* m_fees;
    QLineEdit* m_pcap;
    QPlainTextEdit* m_notes;
    QPushButton* m_poststats;
};
