#pragma once
// courselookup, "Course Lookup": the list of courses; opens course maintenance, a course's web
// site and driving directions from the user's location.
#include "forms/courses/coursemaintenance.h"
#include "forms/lookup/lookupform.h"

class QPushButton;

class courselookup : public lookupform {
    Q_OBJECT
public:
    explicit courselookup(std::unique_ptr<store::tableset> set, QWidget* parent = nullptr);
    // Opens the lookup over the data folder in the work area, where the settings start it.
    static courselookup* open(QWidget* opener = nullptr);

public slots:
    void addcourse();
    void editcourse();
    void deletecourse();
    void visitwebsite();
    // Directions to the current course: from the user's location, or from the installation's
    // fixed origin (a right click on the web-site button).
    void drivingdirections(bool fixedorigin = false);

protected:
    void start() override;
    void add() override { addcourse(); }
    void edit() override { editcourse(); }
    void currentchanged() override;

private:
    void opencoursemaintenance(qint64 recno, coursemaintenance::mode m);
    bool isbase(const store::row& r) const;

    QPushButton* m_website = nullptr;
    QPushButton* m_delete = nullptr;
};
