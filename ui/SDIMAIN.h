/*
 * Declares the one window here derived from QMainWindow rather than kx::Form, so it passes no
 * placement.
 */
#pragma once
#include <QMainWindow>

#include "ui/application.h"

class TSDIAppForm : public QMainWindow {
public:
    TSDIAppForm();
};

extern TSDIAppForm* SDIAppForm;
