#pragma once

// PNG files at the colour depth a picture is catalogued with, written by
// libpng: Qt's own writer stores every palette picture at 8 bits a pixel.

#include <QByteArray>
#include <QImage>
#include <QRgb>

#include <span>

// Encodes a drawn picture at 1 bit (black and white), 8 bits (grey levels),
// 24 bits (RGB) or 4 bits a pixel (the nearest of the 16 palette colours).
QByteArray EncodePng(const QImage& image, int bitsPerPixel, std::span<const QRgb> palette = {});
