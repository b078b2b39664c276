/*
 * Switches the panel's object on or off, if it has one.
 */
#include "frontend/Playchapter.h"

#include "platform/core/GameObject.h"

void Playchapter::Show() {
    if (Panal) Panal->setActive(true);
}

void Playchapter::Hide() {
    if (Panal) Panal->setActive(false);
}
