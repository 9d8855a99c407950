package com.vostrel.host;

import java.io.IOException;
import java.nio.charset.CharacterCodingException;
import java.nio.file.AccessDeniedException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.FileSystemException;
import java.nio.file.NoSuchFileException;

/** Ends the host with one line for the user. */
final class Failure extends RuntimeException {
    final int status;

    private Failure(int status, String message) {
        super(message);
        this.status = status;
    }

    /** The command line or the play file makes no sense. */
    static Failure badInput(String message) {
        return new Failure(2, message);
    }

    static Failure of(String message) {
        return new Failure(1, message);
    }

    static Failure cannot(String deed, IOException cause) {
        return of("cannot " + deed + ": " + reason(cause));
    }

    Failure at(String place) {
        return new Failure(status, place + ": " + getMessage());
    }

    /** The message of a file system exception is mostly just the file's name. */
    private static String reason(IOException cause) {
        if (cause instanceof NoSuchFileException)
            return "no such file or folder";
        if (cause instanceof AccessDeniedException)
            return "permission denied";
        if (cause instanceof FileAlreadyExistsException)
            return "a file is in the way";
        if (cause instanceof FileSystemException other)
            return other.getReason();
        if (cause instanceof CharacterCodingException)
            return "it is not UTF-8 text";
        return cause.getMessage();
    }
}
