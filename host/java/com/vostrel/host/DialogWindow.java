package com.vostrel.host;

import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.Dimension;
import java.awt.FlowLayout;
import java.awt.Graphics;
import javax.swing.BorderFactory;
import javax.swing.JButton;
import javax.swing.JComponent;
import javax.swing.JDialog;
import javax.swing.JLayer;
import javax.swing.JPanel;
import javax.swing.JPasswordField;
import javax.swing.JScrollPane;
import javax.swing.JTextArea;
import javax.swing.JTextField;
import javax.swing.plaf.LayerUI;
import javax.swing.text.JTextComponent;

/** A dialog as a Swing window: the message, the field if it has one, and the buttons. */
final class DialogWindow extends JDialog {
    private static final int STYLE_PASSWORD = 2;
    private static final int STYLE_MULTI_LINE_TEXT = 3;
    private static final int ALIGNMENT_RIGHT = 2;
    private static final int ALIGNMENT_CENTER = 3;

    private static final int WIDTH = 360;
    private static final int MAX_MESSAGE_HEIGHT = 400;
    private static final int MAX_FONT_SIZE = 72;
    private static final int GAP = 12;

    DialogWindow(Dialog dialog) {
        setTitle(dialog.title);
        // The script waits for one of its handlers, so the only way out is a button.
        setDefaultCloseOperation(DO_NOTHING_ON_CLOSE);
        var content = new JPanel(new BorderLayout(GAP, GAP));
        content.setBorder(BorderFactory.createEmptyBorder(GAP, GAP, GAP, GAP));
        setContentPane(content);

        content.add(messageView(dialog.message), BorderLayout.NORTH);
        JTextComponent editor = dialog.field == null ? null : editorFor(dialog.field);
        if (editor != null) {
            content.add(new JLayer<>(new JScrollPane(editor), hint(editor, dialog.field)));
        }
        content.add(buttonRow(dialog, editor), BorderLayout.SOUTH);
    }

    private JPanel buttonRow(Dialog dialog, JTextComponent editor) {
        var row = new JPanel(new FlowLayout(FlowLayout.RIGHT, GAP / 2, 0));
        for (Dialog.Button button : dialog.buttons) {
            var view = new JButton();
            view.putClientProperty("html.disable", true);
            view.setText(button.title());
            view.addActionListener(click -> {
                String text = editor == null ? "" : editor.getText();
                Device.runOnGlThread(() -> dialog.press(button, text));
                dispose();
            });
            row.add(view);
        }
        getRootPane().setDefaultButton((JButton) row.getComponent(0));
        return row;
    }

    private static JComponent messageView(String message) {
        var text = new JTextArea(message);
        text.setEditable(false);
        text.setFocusable(false);
        text.setOpaque(false);
        text.setLineWrap(true);
        text.setWrapStyleWord(true);
        text.setSize(WIDTH, Short.MAX_VALUE); // Its height is only known for a width.
        int height = Math.min(text.getPreferredSize().height, MAX_MESSAGE_HEIGHT);
        var view = new JScrollPane(text);
        view.setBorder(null);
        view.setPreferredSize(new Dimension(WIDTH, height));
        return view;
    }

    /** A desktop has the one keyboard, whatever type the field asks for. */
    private static JTextComponent editorFor(Dialog.Field field) {
        JTextComponent editor =
                field.style() == STYLE_MULTI_LINE_TEXT ? new JTextArea(5, 0) : lineEditorFor(field);
        editor.setText(field.text());
        float fontSize = Math.min(field.fontSize(), MAX_FONT_SIZE);
        if (fontSize > 0)
            editor.setFont(editor.getFont().deriveFont(fontSize));
        return editor;
    }

    private static JTextField lineEditorFor(Dialog.Field field) {
        var line = field.style() == STYLE_PASSWORD ? new JPasswordField() : new JTextField();
        if (field.alignment() == ALIGNMENT_RIGHT)
            line.setHorizontalAlignment(JTextField.RIGHT);
        if (field.alignment() == ALIGNMENT_CENTER)
            line.setHorizontalAlignment(JTextField.CENTER);
        return line;
    }

    /** Paints the placeholder over the editor while that is empty. */
    private static LayerUI<JComponent> hint(JTextComponent editor, Dialog.Field field) {
        return new LayerUI<>() {
            @Override
            public void paint(Graphics graphics, JComponent layer) {
                super.paint(graphics, layer);
                if (editor.getDocument().getLength() > 0)
                    return;
                graphics.setColor(Color.GRAY);
                graphics.setFont(editor.getFont());
                int baseline = 3 + graphics.getFontMetrics().getAscent();
                graphics.drawString(field.placeholder(), 4, baseline);
            }
        };
    }
}
