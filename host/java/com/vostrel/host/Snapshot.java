package com.vostrel.host;

import java.awt.image.BufferedImage;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.ByteBuffer;
import java.nio.file.Files;
import java.nio.file.Path;
import javax.imageio.ImageIO;

/** A copy of a frame, since a surface forgets what it has presented. Black until the first. */
final class Snapshot {
    private final int width;
    private final int height;
    private final ByteBuffer pixels;

    Snapshot(int width, int height) {
        this.width = width;
        this.height = height;
        pixels = ByteBuffer.allocateDirect(4 * width * height);
    }

    void capture() {
        Desktop.readPixels(width, height, pixels);
    }

    /** As an RGB PNG. */
    void save(Path file) {
        var image = new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
        int[] row = new int[width];
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) row[x] = pixels.getInt(4 * (y * width + x)) >>> 8;
            image.getRaster().setDataElements(0, height - 1 - y, width, 1, row);
        }
        ImageIO.setUseCache(false);
        try (OutputStream output = Files.newOutputStream(file)) {
            ImageIO.write(image, "png", output);
        } catch (IOException problem) {
            throw Failure.cannot("write " + file, problem);
        }
    }
}
