package com.vostrel.engine;

import java.awt.Color;
import java.awt.Font;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.font.FontRenderContext;
import java.awt.font.LineMetrics;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import java.text.BreakIterator;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Draws the engine's texts. */
final class TextBitmaps {
    private static final int MAX_SIDE = 4096;
    private static final int MAX_CHARACTERS = 1 << 16;
    private static final FontRenderContext SMOOTH = new FontRenderContext(null, true, true);

    private TextBitmaps() {}

    /**
     * White text on transparency: premultiplied RGBA, top row first, with its width and height left
     * in `size`. Null for a picture that would be empty or too large.
     *
     * @param width lines wrap at it; 0 fits the text, as a height of 0 does
     * @param alignment a hexadecimal digit for each axis, vertical first: 1 start, 2 end, 3 middle
     */
    static byte[] render(String text, String fontName, int fontSize, int width, int height,
            int alignment, int[] size) {
        if (fontSize < 1 || fontSize > MAX_SIDE || text.length() > MAX_CHARACTERS)
            return null;
        Font font = fontFor(text, fontName, fontSize);
        LineMetrics metrics = font.getLineMetrics(text, SMOOTH);
        int lineHeight = (int) Math.ceil(metrics.getHeight());
        int maxLines = (height > 0 ? height - 1 : MAX_SIDE) / lineHeight + 1;
        List<String> lines = wrap(text, font, width > 0 ? width : Integer.MAX_VALUE, maxLines);

        int textHeight = lines.size() * lineHeight;
        if (height <= 0)
            height = textHeight;
        if (width <= 0)
            width = widestOf(lines, font);
        if (width < 1 || width > MAX_SIDE || height > MAX_SIDE)
            return null;

        // Lines that overflow the box are lost from the end, however the text is aligned.
        int spare = lines.size() > 1 ? Math.max(height - textHeight, 0) : height - textHeight;
        int baseline = offset(alignment >> 4, spare) + Math.round(metrics.getAscent());
        var image = new BufferedImage(width, height, BufferedImage.TYPE_INT_ARGB);
        Graphics2D graphics = penFor(image, font);
        for (String line : lines) {
            graphics.drawString(line, offset(alignment, width - widthOf(line, font)), baseline);
            baseline += lineHeight;
        }
        graphics.dispose();

        size[0] = width;
        size[1] = height;
        return whiteByAlpha(image);
    }

    /** Only a logical font borrows the glyphs that it lacks from the system's other fonts. */
    private static Font fontFor(String text, String name, int size) {
        Font named = new Font(name, Font.PLAIN, size);
        return named.canDisplayUpTo(text) < 0 ? named : new Font(Font.SANS_SERIF, Font.PLAIN, size);
    }

    private static Graphics2D penFor(BufferedImage image, Font font) {
        Graphics2D graphics = image.createGraphics();
        graphics.setColor(Color.WHITE);
        graphics.setFont(font);
        graphics.setRenderingHint(
                RenderingHints.KEY_TEXT_ANTIALIASING, SMOOTH.getAntiAliasingHint());
        graphics.setRenderingHint(
                RenderingHints.KEY_FRACTIONALMETRICS, SMOOTH.getFractionalMetricsHint());
        return graphics;
    }

    private static List<String> wrap(String text, Font font, int width, int maxLines) {
        List<String> lines = new ArrayList<>();
        for (String rest : text.split("\r?\n", -1)) {
            do {
                int length = firstLineLength(rest, font, width);
                String line = rest.substring(0, length);
                rest = rest.substring(length);
                lines.add(rest.isEmpty() ? line : line.stripTrailing());
                if (lines.size() == maxLines)
                    return lines;
            } while (!rest.isEmpty());
        }
        return lines;
    }

    /** Ends between words where it can, and has at least one character. Blanks may hang over. */
    private static int firstLineLength(String text, Font font, int width) {
        int end = 0;
        for (float used = 0; end < text.length();) {
            int next = text.offsetByCodePoints(end, 1);
            used += widthOf(text.substring(end, next), font);
            if (used > width && end > 0 && text.charAt(end) != ' ')
                break;
            end = next;
        }
        if (end == text.length())
            return end;
        BreakIterator breaks = BreakIterator.getLineInstance();
        breaks.setText(text);
        int lastBreak = breaks.isBoundary(end) ? end : breaks.preceding(end);
        return lastBreak > 0 ? lastBreak : end;
    }

    private static float widthOf(String line, Font font) {
        return (float) font.getStringBounds(line, SMOOTH).getWidth();
    }

    private static int widestOf(List<String> lines, Font font) {
        float widest = 0;
        for (String line : lines) widest = Math.max(widest, widthOf(line, font));
        return (int) Math.ceil(widest);
    }

    /**
     * Where something starts in a box that has `spare` room left, by the lowest digit of `code`.
     */
    private static int offset(int code, float spare) {
        int digit = code & 0xF;
        return digit == 1 ? 0 : Math.round(digit == 2 ? spare : spare / 2);
    }

    private static byte[] whiteByAlpha(BufferedImage image) {
        int[] pixels = ((DataBufferInt) image.getRaster().getDataBuffer()).getData();
        byte[] bytes = new byte[4 * pixels.length];
        for (int i = 0; i < pixels.length; ++i) {
            Arrays.fill(bytes, 4 * i, 4 * i + 4, (byte) (pixels[i] >>> 24));
        }
        return bytes;
    }
}
