// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The logo: an emblem of nine segments and the signature, redrawn into a persistent image at the
// end of every layout run.

#include <cmath>

#include "shell/Form1.h"

namespace shell {

void Form1::DessineLogo(float s) {
    PictLogo->setBorderStyle(0);
    PictLogo->setWidth(720.0f * s);
    PictLogo->setHeight(810.0f * s);
    PictLogo->setTop(PictDonc->Top() + (PictDonc->Height() - PictLogo->Height()) / 2.0f);
    PictLogo->setLeft((Frame1->Left() + Frame1->Width() - PictLogo->Width()) / 2.0f);

    PictLogo->setDrawWidth(1);
    PictLogo->setAutoRedraw(true);
    PictLogo->cls();

    const float W = PictLogo->Width();
    PictLogo->line(W / 2, W / 6, 5 * W / 6, W / 6);
    PictLogo->lineTo(W / 6, 5 * W / 6);
    PictLogo->lineTo(W / 2, 5 * W / 6);
    PictLogo->lineTo(2 * W / 3, 2 * W / 3);
    PictLogo->lineTo(W / 2, W / 2);
    PictLogo->lineTo(W / 2, W / 6);
    PictLogo->line(W / 2, W / 2, 5 * W / 6, 5 * W / 6);
    PictLogo->lineTo(5 * W / 6, W / 2);
    PictLogo->lineTo(2 * W / 3, W / 3);

    PictLogo->setFontSize(std::floor(33.0f * s) * 0.15f);
    PictLogo->setCurrentY(PictLogo->scaleHeight() - PictLogo->textHeight("g"));
    PictLogo->setCurrentX((PictLogo->scaleWidth() - PictLogo->textWidth("qn2004")) / 2.0f);
    PictLogo->print(" qn 2004");

    PictLogo->setAutoRedraw(false);
}

}  // namespace shell
