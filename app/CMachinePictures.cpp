// SPDX-FileCopyrightText: 2026 The kavrim developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CMachinePictures.h"

void CMachinePictures::Load(qreal screenRatio, qreal scale)
{
    store.reset();  // the old pictures go before the new ones come
    store = std::make_unique<CPictureStore>(screenRatio, scale);
}

void CMachinePictures::Release()
{
    store.reset();
}

const QPixmap* CMachinePictures::Find(int id) const
{
    if (!store) return nullptr;
    const QPixmap& picture = store->Picture(id);
    return picture.isNull() ? nullptr : &picture;
}

QPixmap CMachinePictures::ForLabel(int id, qreal screenRatio)
{
    if (!store) return QPixmap();
    QPixmap picture = store->Take(id);
    // The only copy: its ratio changes in place.
    picture.setDevicePixelRatio(screenRatio);
    return picture;
}

void CMachinePictures::CompleteCacheWhenIdle()
{
    if (store) store->CompleteCacheWhenIdle();
}
