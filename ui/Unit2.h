// The about box: the title, the version, the credits and the contact link.
#pragma once

#include "credits.h"

#include <QDialog>

class QLabel;
class QPushButton;
class TBiseau;
class TLabelCliquable;

class TForm_a_propos : public QDialog {
    Q_OBJECT
public:
    explicit TForm_a_propos(QWidget* parent = nullptr, const Credits& credits = credits_construction());

    TBiseau* Bevel1;
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label3;
    TLabelCliquable* Label5;
    QLabel* Label2;
    QPushButton* BtFermer;

public slots:
    void Label2Click();

private:
    void disposer_sur_un_axe();

    QString contact;
};

extern TForm_a_propos* Form_a_propos;
