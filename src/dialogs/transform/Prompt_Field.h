#pragma once

// What the transformation prompts' text fields share: black text on white in either appearance,
// so that a typed value stays readable on a dark window; and their labels' black text.

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

inline void Champ_Noir_Sur_Blanc(QLineEdit& field)
{
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    field.setPalette(palette);
}

inline void Etiquette_Noire(QLabel& label)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
}
