// Precompiled Qt headers for the framework and platform libraries.
#pragma once
#include <QtCore>
#include <QtGui>
#include <QtWidgets>
