package com.vostrel.engine;

import java.awt.Color;
import java.awt.Font;
import java.awt.Graphics2D;
import java.awt.font.FontRenderContext;
import java.awt.font.LineBreakMeasurer;
import java.awt.font.LineMetrics;
import java.awt.font.TextAttribute;
import java.awt.font.TextLayout;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import java.text.AttributedString;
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
        List<TextLayout> lines = wrap(text, font, width > 0 ? width : Float.MAX_VALUE, maxLines);

        int textHeight = lines.size() * lineHeight;
        if (height <= 0)
            height = textHeight;
        if (width <= 0)
            width = text.isEmpty() ? 0 : widthOf(lines);
        if (width < 1 || width > MAX_SIDE || height > MAX_SIDE)
            return null;

        // Lines that overflow the box are lost from the end, however the text is aligned.
        int spare = lines.size() > 1 ? Math.max(height - textHeight, 0) : height - textHeight;
        int baseline = offset(alignment >> 4, spare) + Math.round(metrics.getAscent());
        var image = new BufferedImage(width, height, BufferedImage.TYPE_INT_ARGB);
        Graphics2D graphics = image.createGraphics();
        graphics.setColor(Color.WHITE);
        for (TextLayout line : lines) {
            line.draw(graphics, offset(alignment, width - line.getVisibleAdvance()), baseline);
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

    private static List<TextLayout> wrap(String text, Font font, float width, int maxLines) {
        List<TextLayout> lines = new ArrayList<>();
        for (String paragraph : text.split("\r?\n", -1)) {
            // Nothing cannot be laid out; a blank is as invisible, and as high.
            var styled = new AttributedString(paragraph.isEmpty() ? " " : paragraph);
            styled.addAttribute(TextAttribute.FONT, font);
            var measurer = new LineBreakMeasurer(styled.getIterator(), SMOOTH);
            for (TextLayout line; (line = measurer.nextLayout(width)) != null;) {
                lines.add(line);
                if (lines.size() == maxLines)
                    return lines;
            }
        }
        return lines;
    }

    private static int widthOf(List<TextLayout> lines) {
        return (int) Math.ceil(lines.stream().mapToDouble(TextLayout::getAdvance).max().orElse(0));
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
