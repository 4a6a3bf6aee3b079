#pragma once
// "Golf terminology and calculations": the golf terms and how the program computes its figures,
// one term at a time in alphabetical order, each printable.
#include "terms.h"

#include <QWidget>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class terminology : public QWidget {
    Q_OBJECT
public:
    // set: the form's own set with terminology open; it closes with the form.
    terminology(std::unique_ptr<store::tableset> set, const terms::place& start, QWidget* parent = nullptr);
    ~terminology() override;

    // Opens the table in a private set, reads the first term and shows the browser centred in the
    // work area; null when the table could not be read (the error was reported). opener gets the
    // activation back when the browser closes.
    static terminology* open(QWidget* opener = nullptr);

    const terms::term& current() const { return m_place.current; }

private:
    void display(const std::optional<terms::place>& p);
    void print();

    std::unique_ptr<store::tableset> m_set;
    terms::place m_place;
    QLineEdit* m_term;
    QPlainTextEdit* m_desc;
    QPushButton* m_next;
    QPushButton* m_back;
    QPushButton* m_print;
};
